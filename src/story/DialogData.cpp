/*
 * Fills the lists of touch-tip lines in awake(). Each assignment replaces the whole list, so
 * running it again would not append duplicates.
 */
#include "story/DialogData.h"

TW_STATE_DEFINE(DialogData)

void DialogData::awake() {
  // Order matters within the jokes: the question about the favorite book stands directly before
  // its answer, and a line put between them would part the two.
  tumblewickLevel1Dialog = {"HI. I am the Tumblewick.",
                            "I miss my Dice Mom.",
                            "I want to go home.",
                            "My Dice Dad is going to be mad",
                            "It would be better to Tap the dice",
                            "Help me on my quest",
                            "I need to find a Gamble Chest",
                            "What's a Tumblewick's favorite book?",
                            "The Lord of the Rolls.",
                            "I need to work on my Dice Dad jokes.",
                            "I told my d20 a joke. It rolled over laughing.",
                            "Your touchscreen is definitely working"};
  // The first entry names the bar that was tapped; the explanation follows it.
  playerHPBarTouchTip = {"Player Hp Bar Tapped", "This is my health", "When this is 0 I die.",
                         "I can't have more health than my max"};
  // From the fifth entry on, the lines build one running joke about loot, each leaning on the one
  // before.
  enemyHPBarTouchTip = {"Enemy Hp Bar Tapped",
                        "This is my enemy's health",
                        "when this is 0 he is defeated",
                        "When he is defeated I get Loot",
                        "I like loot... Like a lot.",
                        "If loot was a lady mage I'd marry it",
                        "Sadly she'd be obsolete in two levels.",
                        "I'd learn to love her anyways though",
                        "Tumblewick's are known for their loot-oyalty."};
  // The third and fourth entries are one sentence cut in two, so they belong together and in this
  // order.
  playerADTouchTip = {"Player Attack Power tapped.",
                      "This is my attack damage.",
                      "When I roll higher than my opponnet...",
                      "I deal this number as damage to him",
                      "When this number gets big I'll be strong.",
                      "No more dice bullies for me then...",
                      "Just hot Dice Ladies and cool Dice Nights."};
  // The mirror of the player's attack tip, seen from the losing side of a roll.
  enemyADTouchTip = {"Enemy Attack Power tapped.", "This is my enemy's attack damage.",
                     "When I roll less than him I lose this much health",
                     "I can lower this with spells."};
  // Has no "tapped" entry at its head, unlike the four tips above.
  limitTouchTip = {"This is my limit break", "When this is full I can tap it to roll all my dice."};
}
