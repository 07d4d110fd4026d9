/*
 * Turns a label with coloured runs into wrapped lines, their pixel widths and finally an ARGB
 * surface. The text is parsed into runs, broken into lines by layoutLines and measured by layOut,
 * which both measureLabel and renderLabelSurface call, so a measured size matches the surface
 * drawn at the same ppu. Each pixel size derives from the label's world size times ppu. Empty text
 * or a missing font ends in an empty size or a null surface.
 */
#include "platform/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Assets.h"
#include "platform/Graphics.h"

namespace tw {

namespace {

SDL_Color sdlColor(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Splits a run list into lines at '\n' and at word boundaries wider than maxPx.
std::vector<std::vector<TextRun>> layoutLines(TTF_Font* font, const std::vector<TextRun>& runs,
                                              int maxPx) {
  std::vector<std::vector<TextRun>> lines(1);
  // Width used on the current line, carried from run to run so that a colour change does not
  // restart the wrapping.
  int lineW = 0;
  auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  for (const auto& run : runs) {
    std::size_t i = 0;
    // A newline at the very end leaves i equal to the size; that pass finds an empty piece and
    // leaves by the break below.
    while (i <= run.text.size()) {
      std::size_t nl = run.text.find('\n', i);
      std::string piece = run.text.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
      if (maxPx <= 0) {
        if (!piece.empty()) lines.back().push_back({piece, run.color});
      } else {
        // Word wrap: add words while they fit.
        std::size_t p = 0;
        while (p < piece.size()) {
          std::size_t sp = piece.find(' ', p);
          // The word keeps its trailing space: "ab cd" gives "ab " and "cd".
          std::string word =
              piece.substr(p, sp == std::string::npos ? std::string::npos : sp - p + 1);
          int ww = width(word);
          // With maxPx 100 and 70 used, a word of 40 starts a new line. The lineW > 0 test lets a
          // word wider than maxPx stand alone, unsplit, without an empty line before it.
          if (lineW > 0 && lineW + ww > maxPx) {
            auto& back = lines.back();
            // The space at the break goes, or it would count in the line's width and shift centred
            // and right-aligned text.
            if (!back.empty() && !back.back().text.empty() && back.back().text.back() == ' ')
              back.back().text.pop_back();
            lines.emplace_back();
            lineW = 0;
          }
          // Neighbouring words of one colour join into one run, so they are measured and rendered
          // together.
          if (!lines.back().empty() && lines.back().back().color == run.color)
            lines.back().back().text += word;
          else
            lines.back().push_back({word, run.color});
          lineW += ww;
          p = sp == std::string::npos ? piece.size() : sp + 1;
        }
      }
      if (nl == std::string::npos) break;
      // Two newlines in a row leave an empty line, which still takes up its height.
      lines.emplace_back();
      lineW = 0;
      i = nl + 1;
    }
  }
  return lines;
}

}  // namespace

namespace {

// A label's lines and their widths at `ppu`, as both measuring and rendering lay them out.
struct Layout {
  TTF_Font* font = nullptr;
  TTF_Font* edge = nullptr;
  std::vector<std::vector<TextRun>> lines;
  std::vector<int> widths;
  // maxW starts at 1 so that a label of blank lines still has a width above zero.
  int maxW = 1, lineH = 0, pad = 0;
  int width() const { return maxW + 2 * pad; }
  int height() const { return lineH * int(lines.size()) + 2 * pad; }
};

int fontPx(const TextLabel& label, float ppu) {
  // A fontSize of 0.2 at 100 ppu gives 27 pixels; tiny labels stop at 4.
  return std::max(4, int(std::lround(label.fontSize * ppu * 1.35f)));
}

bool layOut(Assets& assets, const TextLabel& label, float ppu, Layout& out) {
  if (label.text.empty()) return false;
  int px = fontPx(label, ppu);
  // Any outline gets at least one pixel: 0.2 x 100 x 0.1 gives 2, and 0.01 in place of 0.1 still
  // gives 1.
  out.pad =
      label.outline > 0 ? std::max(1, int(std::lround(label.fontSize * ppu * label.outline))) : 0;
  out.font = assets.font(px);
  out.edge = out.pad ? assets.font(px, out.pad) : nullptr;
  if (!out.font) return false;
  auto runs = parseRichText(label.text, label.color);
  out.lines = layoutLines(out.font, runs, label.maxWidth > 0 ? int(label.maxWidth * ppu) : 0);
  out.lineH = int(std::lround(TTF_FontLineSkip(out.font) * label.lineSpacing));
  // Lines are measured afresh, since wrapping joined words and dropped spaces.
  for (auto& line : out.lines) {
    int w = 0;
    for (auto& r : line) {
      int rw = 0, rh = 0;
      TTF_SizeUTF8(out.font, r.text.c_str(), &rw, &rh);
      w += rw;
    }
    out.widths.push_back(w);
    out.maxW = std::max(out.maxW, w);
  }
  return true;
}

}  // namespace

LabelSize measureLabel(Assets& assets, const TextLabel& label, float ppu) {
  Layout lay;
  if (!layOut(assets, label, ppu, lay)) return {};
  return {lay.width(), lay.height()};
}

// Height of 'H' above the baseline, or 0 when the font or its metrics cannot be had.
float capHeightPx(Assets& assets, const TextLabel& label, float ppu) {
  TTF_Font* font = assets.font(fontPx(label, ppu));
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!font || TTF_GlyphMetrics(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return float(maxy);
}

// The caller owns the returned surface and frees it.
SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu) {
  Layout lay;
  if (!layOut(assets, label, ppu, lay)) return nullptr;
  const int pad = lay.pad;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, lay.width(), lay.height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t li = 0; li < lay.lines.size(); ++li) {
    // Offsets within maxW, padding aside: for maxW 120 and a line of 80, left gives 0, right 40,
    // centre 20.
    int x = label.align == TextAlign::Left    ? 0
            : label.align == TextAlign::Right ? lay.maxW - lay.widths[li]
                                              : (lay.maxW - lay.widths[li]) / 2;
    int y = int(li) * lay.lineH;
    for (auto& r : lay.lines[li]) {
      if (r.text.empty()) continue;
      if (lay.edge) {
        Color oc = label.outlineColor;
        // The outline fades with its run: alpha 200 under a run alpha of 128 becomes 100.
        oc.a = std::uint8_t(int(oc.a) * r.color.a / 255);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(lay.edge, r.text.c_str(), sdlColor(oc))) {
          SDL_Rect d{x, y, s->w, s->h};
          SDL_BlitSurface(s, nullptr, out, &d);
          SDL_FreeSurface(s);
        }
      }
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(lay.font, r.text.c_str(), sdlColor(r.color))) {
        // Drawn after the edge so the fill lies on top, moved in by pad to leave room for the
        // outline on the left and top.
        SDL_Rect d{x + pad, y + pad, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &d);
        // Advances by the fill's width alone; the edge's extra width must not spread the runs
        // apart.
        x += s->w;
        SDL_FreeSurface(s);
      }
    }
  }
  return out;
}

// The separator keeps neighbouring values apart, so 1 then 23 cannot read as 12 then 3.
std::string labelKey(const TextLabel& l, float ppu) {
  return l.text + '\x1f' + std::to_string(int(l.fontSize * ppu * 100)) + '\x1f' +
         std::to_string(int(l.align)) + '\x1f' + std::to_string(int(l.maxWidth * ppu)) + '\x1f' +
         std::to_string(l.color.r) + ',' + std::to_string(l.color.g) + ',' +
         std::to_string(l.color.b) + ',' + std::to_string(l.color.a) + '\x1f' +
         std::to_string(int(l.outline * 1000)) + '\x1f' + std::to_string(int(l.lineSpacing * 100));
}

}  // namespace tw
