/*
 * Polls the battle's run on each update and lays the row out again only when a chance or a spell
 * name of the book has changed. The layout counts the positive chances first, because both the
 * centring and the tab's width depend on that count. Without a battle or host the row stays as it
 * was.
 */
#include "battle/SpellChanceRow.h"

#include "battle/BattleBarManager.h"
#include "items/item.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

TW_STATE_DEFINE(SpellChanceRow)

void SpellChanceRow::update(float) {
  BattleBarManager* b = battle.get();
  if (!b) return;
  BattleHost* host = b->gameLoop.get();
  if (!host) return;
  BattleRun run = host->battleRun();
  const std::array<int, kChances> chances{run.damageDiceDropRate, run.healDiceDropRate,
                                          run.drawDiceDropRate, run.actionDiceDropRate,
                                          run.buffDiceDropRate};
  const item& book = run.spellBook;
  const std::array<std::string, kChances - 1> spells{book.spell1, book.spell2, book.spell3,
                                                     book.spell4};
  // last_ starts at -1 in each place, so a first set of rates of 0 or more differs and is laid
  // out, even when all are 0.
  if (chances != last_ || spells != lastSpells_) show(chances, spells);
}

void SpellChanceRow::show(const std::array<int, kChances>& chances,
                          const std::array<std::string, kChances - 1>& spells) {
  last_ = chances;
  lastSpells_ = spells;
  shownChances.clear();
  int shown = 0;
  for (int i = 0; i < kChances; ++i) shown += chances[std::size_t(i)] > 0 ? 1 : 0;
  // Centres the row on 0: three entries at spacing 0.5 start at -0.5 and stand at -0.5, 0 and 0.5.
  float x = -spacing * float(shown - 1) / 2;
  for (int i = 0; i < kChances; ++i) {
    Entry& e = entries[std::size_t(i)];
    tw::GameObject* root = e.root.get();
    if (!root) continue;
    const int value = chances[std::size_t(i)];
    root->setActive(value > 0);
    if (value <= 0) continue;
    // The buff is the last chance and has no spell, so the test also keeps i inside the shorter
    // spells array.
    const std::string& art =
        i < kChances - 1 ? icons.iconOf(spellFamilyOf(spells[std::size_t(i)])) : buffIcon;
    // A book spell of no known family still shows its chance, on the plain book.
    const std::string iconArt = art.empty() ? "battle/icon_book" : art;
    if (tw::SpriteRenderer* s = e.icon.get()) s->sprite = iconArt;
    if (tw::TextLabel* t = e.number.get()) t->text = std::to_string(value);
    root->transform().localPosition = {x, 0, 0};
    x += spacing;
    shownChances.push_back(iconArt + " " + std::to_string(value));
  }
  // Three entries at spacing 0.5 with margin 0.3 give a tab 1.8 wide.
  if (tw::SpriteRenderer* t = tab.get()) {
    t->size.x = spacing * float(shown) + tabMargin;
    t->gameObject().setActive(shown > 0);
  }
}
