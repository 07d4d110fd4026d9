/*
 * Checks the book's four spell names against a fixed table of ten, and sets colour, tick and list
 * from that one test, so the three agree.
 */
#include "loot/SpellInfoScript.h"

#include "platform/GameObject.h"
#include "platform/Graphics.h"

TW_STATE_DEFINE(SpellInfoScript)

void SpellInfoScript::setTextColor(const item& book) {
  // The rows must keep the order of marks, which shares their index, and the names must match the
  // item's spell strings exactly.
  const std::pair<tw::Ref<tw::TextLabel>*, const char*> rows[] = {
      {&fireText, "Fire"},       {&iceText, "Ice"},        {&lightningText, "Lightning"},
      {&critText, "Crit"},       {&vampText, "Vamp"},      {&attackUpText, "Attack Up"},
      {&reflectText, "Reflect"}, {&rollUpText, "Roll Up"}, {&healText, "Heal"},
      {&shieldText, "Shield"}};
  // Emptied first, so another book replaces the list instead of adding to it.
  carried.clear();
  for (int i = 0; i < 10; ++i) {
    const std::string spell = rows[i].second;
    const bool on = book.spell1 == spell || book.spell2 == spell || book.spell3 == spell ||
                    book.spell4 == spell;
    if (tw::TextLabel* l = rows[i].first->get())
      // Dark ink on the book's cream paper: green for a spell the book carries.
      l->color = on ? tw::Color{28, 122, 58, 255} : tw::Color{40, 44, 80, 255};
    if (tw::GameObject* m = marks[i].get()) m->setActive(on);
    if (on) carried.push_back(spell);
  }
}
