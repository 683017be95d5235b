/*
 * Defines the easing curves a tween can use, the function that maps progress through one of them,
 * and the name table for reading and writing them as text.
 */
#pragma once
#include "engine/core/codec.h"

namespace engine {

/// Easing functions of a tween's progress, from 0 to 1.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InExpo,
  OutExpo,
  OutElastic,
  OutBounce,
};

float Evaluate(Ease ease, float t);

// Ties each Ease value to the text of its name; a new enumerator needs a row here as well.
template <>
struct EnumNames<Ease> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<Ease, const char*> kValues[] = {
      {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"}, {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},   {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},   {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
      {Ease::OutElastic, "OutElastic"}, {Ease::OutBounce, "OutBounce"},
  };
};

}  // namespace engine
