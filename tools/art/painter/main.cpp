// painter WIDTH HEIGHT OUT.png: draws the commands on standard input, one over the other.

#include "canvas.h"
#include "model.h"
#include "sky.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>

namespace pelundo::painter {
namespace {

Canvas readImage(std::istream& script) {
  std::string file;
  // Quotes let a file name contain spaces.
  script >> std::quoted(file);
  return loadPng(file);
}

/// image FILE: a picture of the canvas's size.
void paintImage(Canvas& canvas, std::istream& script) {
  const Canvas image = readImage(script);
  if (image.width != canvas.width || image.height != canvas.height)
    throw std::runtime_error("a layer has another size");
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) canvas.cover(x, y, image.at(x, y));
}

/// cell FILE X Y MARGIN: a picture on an atlas page, its edge repeated over the margin.
void paintCell(Canvas& canvas, std::istream& script) {
  const Canvas image = readImage(script);
  int left = 0, top = 0, margin = 0;
  script >> left >> top >> margin;
  // Checked before drawing because Canvas::at() does no bounds check. A picture 10 wide with
  // margin 2 needs `left` of at least 2 and a page at least left + 12 wide.
  if (std::min(left, top) < margin || left + image.width + margin > canvas.width ||
      top + image.height + margin > canvas.height)
    throw std::runtime_error("a cell lies outside its page");
  // Clamping repeats the edge: for a width of 10, x = -2 reads column 0 and x = 11 reads column 9.
  // Pixels are replaced, not covered, so see-through ones keep their alpha whatever was on the
  // page.
  for (int y = -margin; y < image.height + margin; ++y)
    for (int x = -margin; x < image.width + margin; ++x)
      canvas.at(left + x, top + y) = image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

void run(Canvas& canvas, std::istream& script) {
  // Each command takes its own arguments from the stream, which must leave the next command's name
  // as the next word.
  const std::map<std::string, void (*)(Canvas&, std::istream&)> commands{
      {"image", paintImage},   {"cell", paintCell},     {"model", paintModel},
      {"nebula", paintNebula}, {"planet", paintPlanet}, {"sun", paintSun},
      {"fire", paintFire},     {"vortex", paintVortex}, {"smoke", paintSmoke},
  };
  for (std::string word; script >> word;) {
    if (!commands.contains(word)) throw std::runtime_error("unknown command " + word);
    commands.at(word)(canvas, script);
    // Otherwise a bad argument would just end the loop, and a half-drawn picture would be saved as
    // if finished.
    if (script.fail()) throw std::runtime_error("bad arguments for " + word);
  }
}

}  // namespace
}  // namespace pelundo::painter

int main(int argc, char** argv) try {
  using namespace pelundo::painter;
  if (argc != 4) throw std::runtime_error("usage: painter WIDTH HEIGHT OUT.png < commands");
  std::ios::sync_with_stdio(false);
  Canvas canvas(std::stoi(argv[1]), std::stoi(argv[2]));
  run(canvas, std::cin);
  // Comes last, so a script that fails writes no picture.
  savePng(canvas, argv[3]);
  return 0;
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return 1;
}
