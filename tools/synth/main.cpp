// The sound synthesiser: renders one recipe of content/sounds/ into a WAV file at build time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "recipe.h"
#include "render.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: synth RECIPE.json OUT.wav\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, true, true);
    const synth::Recipe recipe = synth::ReadRecipe(json);
    const std::string wav = synth::EncodeWav(synth::Render(recipe), recipe.sampleRate);
    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out.parent_path());
    // Written beside the target, then renamed, so an interrupted build never leaves half a file.
    const std::filesystem::path temp = out.string() + ".part";
    std::ofstream(temp, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
    std::filesystem::rename(temp, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "synth: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
