#pragma once
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "framework/utilities/bounds.h"

// Shared utilities of the game: shuffles, weighted and random picks, number texts and sequence operations.
namespace game::ExtensionMethods {

/// The shared generator of these utilities, seeded once per running engine from the engine's random source.
engine::RandomGenerator& SharedRandom();

/// Fisher-Yates from the back: a list of 0 or 1 elements draws nothing.
template <typename Range>
void ShuffleWith(Range& list, engine::RandomGenerator& random) {
  using std::swap;
  auto n = static_cast<int>(std::ranges::size(list));
  auto first = std::ranges::begin(list);
  while (n > 1) {
    const int k = random.Below(n);
    --n;
    swap(first[k], first[n]);
  }
}

/// `input` with every run of white space, leading and trailing ones included, replaced by `replacement`.
std::string ReplaceSpace(std::string_view input, std::string_view replacement);

/// Shuffles an integer array in place with the shared generator.
void Shuffle(std::span<int> list);

/// Shuffles a list in place with a generator of its own, seeded from the engine's random source.
template <typename T>
void Shuffle(std::vector<T>& list) {
  engine::RandomGenerator random(engine::Random::NewSeed());
  ShuffleWith(list, random);
}

/// A key drawn with a chance proportional to its integer weight, walking the map in its own order; -1 when the
/// weights add up to 0.
template <typename Map>
int GetRandomDictionaryKey(const Map& dictionary) {
  int total = 0;
  for (const auto& [key, value] : dictionary) total += value;
  int r = engine::Random::Range(0, total);
  for (const auto& [key, value] : dictionary) {
    if (r < value) return key;
    r -= value;
  }
  return -1;
}

/// 0, 1, ..., count - 1. A negative count is an error.
std::vector<int> GenerateNumsArray(int count);
/// GenerateNumsArray, shuffled with the shared generator.
std::vector<int> GenerateShuffledNumsArray(int count);

/// A uniform offset from the box's centre (the centre is not added), drawn x, y, z with the engine's random source.
glm::vec3 GetRandomPointInBounds(const Bounds& bounds);

bool ContainsLayer(int layerMask, int layer);

/// A price with two decimals and a dot in every locale: 0.125 gives "0.12", 2 gives "2.00".
std::string FormatToPriceString(float value);

/// An amount below 1000 as it is; above, thousands with the next two digits truncated: 1050 gives "1.05k".
std::string ShortenToK(float value);

/// A lazy view of the elements at positions 0, index, 2 * index, ... of a range. Each walk starts the range anew.
/// An index of 0 is a division by zero, raised when the first element is reached.
template <std::ranges::forward_range R>
class EveryView : public std::ranges::view_interface<EveryView<R>> {
 public:
  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<R>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::ranges::iterator_t<R> it, std::ranges::sentinel_t<R> end, int index)
        : _it(it), _end(end), _index(index) {
      Settle();
    }
    decltype(auto) operator*() const { return *_it; }
    Iterator& operator++() {
      ++_it;
      ++_position;
      Settle();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(std::default_sentinel_t) const { return _it == _end; }
    bool operator==(const Iterator& o) const { return _it == o._it; }

   private:
    // Moves to the next element whose position is a multiple of the index.
    void Settle() {
      for (; _it != _end; ++_it, ++_position) {
        if (_index == 0) throw std::domain_error("Attempted to divide by zero.");
        if (_position % _index == 0) return;
      }
    }
    std::ranges::iterator_t<R> _it{};
    std::ranges::sentinel_t<R> _end{};
    int _index = 1;
    int _position = 0;
  };

  EveryView(R base, int index) : _base(std::move(base)), _index(index) {}
  Iterator begin() { return Iterator(std::ranges::begin(_base), std::ranges::end(_base), _index); }
  std::default_sentinel_t end() const { return {}; }

 private:
  R _base;
  int _index;
};

template <std::ranges::viewable_range R>
auto Every(R&& enumerable, int index) {
  return EveryView<std::views::all_t<R>>(std::views::all(std::forward<R>(enumerable)), index);
}

/// The first element (a pointer or shared pointer) whose runtime class is exactly T; a subclass does not match.
template <typename T, typename R>
T& FirstOfType(R&& enumerable) {
  for (auto&& e : enumerable)
    if (e && typeid(*e) == typeid(T)) return static_cast<T&>(*e);
  throw std::out_of_range("Sequence contains no matching element");
}

/// Removes and returns the first element in the container's iteration order (a set, or element 0 of a list).
template <typename Container>
typename Container::value_type SnatchFirst(Container& list) {
  if (list.empty()) throw std::out_of_range("Sequence contains no elements");
  auto it = list.begin();
  typename Container::value_type first = std::move(*it);
  list.erase(it);
  return first;
}

/// Removes and returns an element at an index drawn from the engine's random source; an empty list gives T{}.
template <typename T>
T SnatchRandom(std::vector<T>& list) {
  if (list.empty()) return T{};
  const int index = engine::Random::Range(0, static_cast<int>(list.size()));
  T picked = std::move(list[index]);
  list.erase(list.begin() + index);
  return picked;
}

}  // namespace game::ExtensionMethods
