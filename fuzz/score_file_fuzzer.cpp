// libFuzzer target: any bytes as a best-score file, and any text for the
// number reader. Neither may crash or misbehave, and the number reader never
// gives NaN. Built and run by fuzz/run.sh.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "NumberText.h"
#include "ScoreFile.h"

namespace {
const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string name = "/tmp/totepon-fuzz-XXXXXX";
    const int fd = ::mkstemp(name.data());
    ::close(fd);
    return name;
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = totepon::ReadNumber(text);
  if (std::isnan(value)) std::abort();
  const std::int16_t rounded = totepon::Rounded(value);
  if (std::isfinite(value) && std::fabs(value - rounded) > 0.5 && value > -32768.5 && value < 32767.5) std::abort();

  std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const std::int16_t best = totepon::ReadBestScore(ScratchFile());
  // The file's first line is what the number reader sees.
  if (best != totepon::Rounded(totepon::ReadNumber(text.substr(0, text.find('\r'))))) std::abort();
  return 0;
}
