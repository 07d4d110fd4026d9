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
  int lineW = 0;
  auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  for (const auto& run : runs) {
    std::size_t i = 0;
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
          std::string word =
              piece.substr(p, sp == std::string::npos ? std::string::npos : sp - p + 1);
          int ww = width(word);
          if (lineW > 0 && lineW + ww > maxPx) {
            auto& back = lines.back();
            if (!back.empty() && !back.back().text.empty() && back.back().text.back() == ' ')
              back.back().text.pop_back();
            lines.emplace_back();
            lineW = 0;
          }
          if (!lines.back().empty() && lines.back().back().color == run.color)
            lines.back().back().text += word;
          else
            lines.back().push_back({word, run.color});
          lineW += ww;
          p = sp == std::string::npos ? piece.size() : sp + 1;
        }
      }
      if (nl == std::string::npos) break;
      lines.emplace_back();
      lineW = 0;
      i = nl + 1;
    }
  }
  return lines;
}

}  // namespace

SDL_Surface* renderLabelSurface(Assets& assets, const TextLabel& label, float ppu) {
  if (label.text.empty()) return nullptr;
  int px = std::max(4, int(std::lround(label.fontSize * ppu * 1.35f)));
  int outlinePx =
      label.outline > 0 ? std::max(1, int(std::lround(label.fontSize * ppu * label.outline))) : 0;
  TTF_Font* font = assets.font(px);
  TTF_Font* edge = outlinePx ? assets.font(px, outlinePx) : nullptr;
  if (!font) return nullptr;
  auto runs = parseRichText(label.text, label.color);
  auto lines = layoutLines(font, runs, label.maxWidth > 0 ? int(label.maxWidth * ppu) : 0);
  int lineH = int(std::lround(TTF_FontLineSkip(font) * label.lineSpacing));
  std::vector<int> widths;
  int maxW = 1;
  for (auto& line : lines) {
    int w = 0;
    for (auto& r : line) {
      int rw = 0, rh = 0;
      TTF_SizeUTF8(font, r.text.c_str(), &rw, &rh);
      w += rw;
    }
    widths.push_back(w);
    maxW = std::max(maxW, w);
  }
  int pad = outlinePx;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
      0, maxW + 2 * pad, lineH * int(lines.size()) + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    int x = label.align == TextAlign::Left    ? 0
            : label.align == TextAlign::Right ? maxW - widths[li]
                                              : (maxW - widths[li]) / 2;
    int y = int(li) * lineH;
    for (auto& r : lines[li]) {
      if (r.text.empty()) continue;
      if (edge) {
        Color oc = label.outlineColor;
        oc.a = std::uint8_t(int(oc.a) * r.color.a / 255);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(edge, r.text.c_str(), sdlColor(oc))) {
          SDL_Rect d{x, y, s->w, s->h};
          SDL_BlitSurface(s, nullptr, out, &d);
          SDL_FreeSurface(s);
        }
      }
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), sdlColor(r.color))) {
        SDL_Rect d{x + pad, y + pad, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &d);
        x += s->w;
        SDL_FreeSurface(s);
      }
    }
  }
  return out;
}

std::string labelKey(const TextLabel& l, float ppu) {
  return l.text + '\x1f' + std::to_string(int(l.fontSize * ppu * 100)) + '\x1f' +
         std::to_string(int(l.align)) + '\x1f' + std::to_string(int(l.maxWidth * ppu)) + '\x1f' +
         std::to_string(l.color.r) + ',' + std::to_string(l.color.g) + ',' +
         std::to_string(l.color.b) + ',' + std::to_string(l.color.a) + '\x1f' +
         std::to_string(int(l.outline * 1000)) + '\x1f' + std::to_string(int(l.lineSpacing * 100));
}

}  // namespace tw
