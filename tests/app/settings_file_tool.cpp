// For the page's tests: reads a settings file with the window's reader and prints its
// table, one category a line: its state, its colour (0xBBGGRR, in hex) and its figure
// bits. With a second file name, writes the table there with the window's writer, each
// colour's red and blue swapped and each figure set turned over, so that the page can
// show that it reads what the window writes.
//   settings_file_tool FILE [CHANGED_FILE]
#include <cstdio>

#include "app/files/settings_file.h"

int main(int argc, char** argv) {
  using namespace mincard;
  if (argc < 2 || argc > 3) {
    std::fputs("usage: settings_file_tool FILE [CHANGED_FILE]\n", stderr);
    return 2;
  }
  const LegendFileContent content = ReadLegendFile(QString::fromLocal8Bit(argv[1]));
  if (!content.Table) {
    std::fprintf(stderr, "settings_file_tool: %s\n", content.Error.toLocal8Bit().constData());
    return 1;
  }
  LegendTable table = *content.Table;
  for (const std::uint8_t state : LegendTable::kStates) {
    std::printf("%u %06X %u\n", static_cast<unsigned>(state),
                static_cast<unsigned>(table[state].Color),
                static_cast<unsigned>(table[state].Figures));
    const BgrColour c = table[state].Color;
    table[state].Color = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    table[state].Figures = static_cast<std::uint8_t>(table[state].Figures ^ kFigureBits);
  }
  if (argc == 3) {
    QString error;
    if (!WriteLegendFile(QString::fromLocal8Bit(argv[2]), table, error)) {
      std::fprintf(stderr, "settings_file_tool: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
