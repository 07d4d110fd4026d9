// The spells' cues: each spell's charge (the build-up) and cast (the release).
#include <cmath>
#include <utility>

#include "presentation/EffectCues.h"
#include "presentation/EffectKit.h"

namespace synth {

namespace {

// Entries come as a charge followed by its cast, except that critCharge is followed by critHit and
// ultimateCast stands alone. Each function adds its layers to the Fx it is given, with start and
// length in seconds. The hisses have fixed seeds, all different within this table, so stacked
// noise layers do not repeat one another. Designated initialisers must keep the order in which
// Tone and Hiss declare their fields, and a field left out takes its default there.
const EffectRecipe kSpells[] = {
    {"attackUpCharge", 0.65f, 6.2f,
     [](Fx& fx) {
       // Rising growl that opens up as it climbs.
       for (float det : {1.0f, 1.007f}) {
         // Two saws 0.7% apart beat slowly against each other and sound thicker than one: they end
         // at 220 and 221.5 Hz. The attack takes 0.45 of the 0.65 s, so the level is still
         // climbing for most of the cue.
         fx.tone(0, 0.65f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = 220 * det,
                      .fromHz = 110 * det,
                      .glide = 0.25f,
                      .lpHz = 300,
                      .lpToHz = 3500,
                      .attack = 0.45f,
                      .tau = 0,
                      .release = 0.12f,
                      .gain = 0.5f});
       }
     }},
    {"attackUpCast", 0.45f, 6.6f,
     [](Fx& fx) {
       // Power surging in: a punch, then a bright power chord climbing a fourth as its filter
       // opens, over a rising rush of air.
       impact(fx, 0, 200, 0.05f, 2000, 0.02f, 0.8f, 11);
       // Root, fifth and octave, with no third. Each note glides up five semitones, the lowest
       // from 62 to 67, or about 294 to 392 Hz, so the chord keeps its shape.
       for (float m : {62.f, 69.f, 74.f}) {
         fx.tone(0.02f, 0.43f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m + 5),
                      .fromHz = mtof(m),
                      .glide = 0.08f,
                      .lpHz = 700,
                      .lpToHz = 6000,
                      .attack = 0.01f,
                      .tau = 0.35f,
                      .sustain = 0.3f,
                      .release = 0.12f,
                      .gain = 0.35f});
       }
       // The slow 0.25 s attack keeps the air behind the punch at 0, and the band rises tenfold
       // meanwhile.
       fx.hiss(0, 0.5f,
               Hiss{.seed = 111,
                    .mode = Hiss::Band,
                    .hz = 600,
                    .toHz = 6000,
                    .q = 0.9f,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.15f,
                    .gain = 0.6f});
       // Drive comes after all the layers, as in the other recipes here that use it; a layer added
       // below it would be left out of that order.
       fx.drive(2.0f);
     }},
    {"critCharge", 0.55f, 6.2f,
     [](Fx& fx) {
       // Tension winding up: a growl climbing through an opening filter, ticks speeding up.
       fx.tone(0, 0.55f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = 600,
                    .fromHz = 150,
                    .glide = 0.25f,
                    .lpHz = 500,
                    .lpToHz = 3000,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.5f});
       float at = 0, gap = 0.12f;
       // The ticks fall at 0, 0.12, 0.214, 0.287 and so on, the ninth at about 0.471. With these
       // numbers the count ends the loop; the time test matters only if the gaps are made longer.
       for (int k = 0; k < 9 && at < 0.5f; ++k) {
         // Pitch climbs from 1800 to 3000 over the nine ticks, and the next argument from 0.35 to
         // 0.75. Adding k to 60 gives each tick a number of its own.
         knock(fx, at, 1800 + 150 * float(k), 0.35f + 0.05f * float(k), 60 + std::uint32_t(k),
               0.04f);
         at += gap;
         // Each gap is 78% of the one before, so the starts can never pass 0.12 / 0.22, about
         // 0.545, however many ticks are added.
         gap *= 0.78f;
       }
       fx.drive(1.5f);
     }},
    {"critHit", 1.1f, 8.5f,
     [](Fx& fx) {
       // A critical strike: a double blow, deeper and heavier than a die's, then a bright
       // metal ring and sparks flying off.
       impact(fx, 0, 240, 0.1f, 3200, 0.035f, 1.0f, 12);
       // The second blow follows 65 ms after the first and uses lower figures, 180 for 240 and
       // 1800 for 3200, so it lands as the heavier of the two.
       impact(fx, 0.065f, 180, 0.14f, 1800, 0.05f, 1.0f, 112);
       // Shares the second blow's start, so the two are heard as one hit.
       thump(fx, 0.065f, 130, 60, 0.1f, 0.25f, 0.4f);
       // The ring enters 5 ms after the second blow, leaving its front clear. The three bells are
       // a fourth apart and then an octave above the first: 1175, 1568 and 2349 Hz.
       bell(fx, 0.07f, 1175, 1.41f, 2.5f, 0.6f, 0.5f, 1.03f);
       bell(fx, 0.07f, 1568, 2.76f, 1.5f, 0.5f, 0.3f, 1.03f);
       bell(fx, 0.2f, 2349, 1.41f, 1.0f, 0.45f, 0.2f, 0.8f);
       // The sparks begin only once both blows have landed, and sink from 7000 to 3000 Hz as they
       // die.
       fx.hiss(0.08f, 0.9f,
               Hiss{.seed = 212,
                    .mode = Hiss::Band,
                    .hz = 7000,
                    .toHz = 3000,
                    .q = 1.5f,
                    .crackle = 120,
                    .attack = 0.005f,
                    .tau = 0.3f,
                    .gain = 0.9f});
       fx.drive(2.0f);
     }},
    {"fireCharge", 0.7f, 6.2f,
     [](Fx& fx) {
       // Kindling: a swelling rush with pops inside.
       fx.hiss(0, 0.7f,
               Hiss{.seed = 13,
                    .mode = Hiss::Low,
                    .hz = 500,
                    .toHz = 2500,
                    .attack = 0.55f,
                    .tau = 0,
                    .release = 0.12f,
                    .gain = 0.7f});
       // Runs as long as the rush, so both stop together, but its attack is 0.4 against 0.55: the
       // pops are up before the rush is full.
       fx.hiss(0, 0.7f,
               Hiss{.seed = 14,
                    .mode = Hiss::Band,
                    .hz = 3000,
                    .q = 1.5f,
                    .crackle = 60,
                    .attack = 0.4f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.6f});
       fx.drive(2.0f);
     }},
    {"fireCast", 0.6f, 6.6f,
     [](Fx& fx) {
       // Crackling whoosh falling away, with a low roar under it.
       fx.hiss(0, 0.65f,
               Hiss{.seed = 15,
                    .mode = Hiss::Band,
                    .hz = 3200,
                    .toHz = 400,
                    .q = 0.8f,
                    .attack = 0.03f,
                    .tau = 0.3f,
                    .release = 0.1f,
                    .gain = 1.0f});
       // With no toHz the roar stays at 220 Hz while the whoosh above it drops three octaves, from
       // 3200 to 400 Hz.
       fx.hiss(0, 0.65f,
               Hiss{.seed = 16,
                    .mode = Hiss::Low,
                    .hz = 220,
                    .attack = 0.02f,
                    .tau = 0.35f,
                    .release = 0.1f,
                    .gain = 1.2f});
       // The 0.005 attack is the shortest of the three layers, so the crackle marks the start of
       // the cast.
       fx.hiss(0, 0.65f,
               Hiss{.seed = 17,
                    .mode = Hiss::Band,
                    .hz = 2500,
                    .q = 1.2f,
                    .crackle = 140,
                    .attack = 0.005f,
                    .tau = 0.25f,
                    .release = 0.05f,
                    .gain = 0.6f});
       fx.drive(1.5f);
     }},
    {"healCharge", 0.6f, 6.2f,
     [](Fx& fx) {
       // Soft, shimmering swell.
       for (float m : {72.f, 79.f, 84.f}) {
         // C, G and the C above, again without a third. Each note slides up half a semitone into
         // place, the lowest from about 508 to 523 Hz.
         fx.tone(0, 0.6f,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(m),
                      .fromHz = mtof(m - 0.5f),
                      .glide = 0.3f,
                      .tremHz = 7,
                      .tremDepth = 0.35f,
                      .attack = 0.4f,
                      .tau = 0,
                      .release = 0.15f,
                      .gain = 0.3f});
       }
     }},
    {"healCast", 0.9f, 6.6f,
     [](Fx& fx) {
       // Rising gentle arpeggio, F major.
       const float notes[] = {77, 81, 84, 89};
       for (int k = 0; k < 4; ++k) {
         // Later notes are shorter by as much as they start later, so all four end at 0.9: the
         // last starts at 0.3 and lasts 0.6. A fifth note needs the loop bound changed as well as
         // the array.
         fx.tone(0.1f * float(k), 0.9f - 0.1f * float(k),
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(notes[k]),
                      .vibHz = 5,
                      .vibDepth = 0.003f,
                      .attack = 0.02f,
                      .tau = 0.35f,
                      .release = 0.12f,
                      .gain = 0.4f});
       }
       fx.echo(0.12f, 0.25f);
     }},
    {"iceCharge", 0.6f, 6.2f,
     [](Fx& fx) {
       // Frost gathering: a hiss and ever denser glass pings.
       fx.hiss(0, 0.6f,
               Hiss{.seed = 18,
                    .mode = Hiss::High,
                    .hz = 6000,
                    .lpHz = 7000,
                    .attack = 0.45f,
                    .tau = 0,
                    .release = 0.1f,
                    .gain = 0.25f});
       // A generator made here with a fixed seed gives the pings the same pitches each time the
       // cue is rendered.
       Noise rng(19);
       for (int k = 0; k < 9; ++k) {
         // The square root crowds the later pings together: they start at 0, 0.167, 0.236 and so
         // on up to 0.471, with the gaps shrinking from 0.167 to 0.030.
         const float at = 0.5f * std::sqrt(float(k) / 9.0f);
         // A draw of 0.2 gives a ping at 2500 Hz.
         bell(fx, at, 2000 + 2500 * rng.uniform(), 3.5f, 0.8f, 0.08f, 0.25f, 0.15f);
       }
     }},
    {"iceCast", 1.0f, 6.6f,
     [](Fx& fx) {
       // Cracking frost, then falling glassy chimes.
       fx.hiss(0, 0.06f,
               Hiss{.seed = 20,
                    .mode = Hiss::High,
                    .hz = 5000,
                    .attack = 0.001f,
                    .tau = 0.02f,
                    .gain = 0.5f});
       const float notes[] = {100, 95, 92, 88, 83};
       for (int k = 0; k < 5; ++k) {
         // The notes fall through an E major chord, from about 2637 to 988 Hz. The last chime
         // starts at 0.3 and, with 0.7 to ring, ends at 1.0, the length given to the recipe.
         bell(fx, 0.02f + 0.07f * float(k), mtof(notes[k]), 3.5f, 1.6f, 0.35f, 0.3f, 0.7f);
       }
       fx.echo(0.09f, 0.3f);
     }},
    {"lightningCharge", 0.5f, 6.2f,
     [](Fx& fx) {
       // Static building up.
       fx.hiss(0, 0.5f,
               Hiss{.seed = 21,
                    .mode = Hiss::High,
                    .hz = 2000,
                    .gateHz = 90,
                    .lpHz = 6500,
                    .attack = 0.4f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.6f});
       // Loose crackles over the gated hiss. Their attack is shorter, 0.3 against 0.4, so they are
       // heard first, and both layers share the 6500 Hz low-pass.
       fx.hiss(0, 0.5f,
               Hiss{.seed = 22,
                    .mode = Hiss::Band,
                    .hz = 4000,
                    .q = 2,
                    .crackle = 120,
                    .lpHz = 6500,
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.06f,
                    .gain = 0.5f});
     }},
    {"lightningCast", 0.6f, 6.6f,
     [](Fx& fx) {
       // The zap: chopped bright noise, a falling buzz, and a short boom after.
       fx.hiss(0, 0.4f,
               Hiss{.seed = 23,
                    .mode = Hiss::High,
                    .hz = 1200,
                    .gateHz = 70,
                    .lpHz = 7000,
                    .attack = 0.001f,
                    .tau = 0.12f,
                    .gain = 1.0f});
       // The buzz drops tenfold, from 1800 to 180 Hz, with a glide of only 0.06, so it is heard as
       // a zap and not as a note.
       fx.tone(0, 0.3f,
               Tone{.wave = T(&Tables::square).data(),
                    .hz = 180,
                    .fromHz = 1800,
                    .glide = 0.06f,
                    .attack = 0.001f,
                    .tau = 0.1f,
                    .gain = 0.4f});
       // Held back 30 ms so that the noise and the buzz strike first; the body below starts with
       // it and fills in above the low boom.
       thump(fx, 0.03f, 90, 40, 0.2f, 0.5f, 0.55f);
       body(fx, 0.03f, 180, 0.1f, 0.5f);
       fx.drive(2.0f);
     }},
    {"reflectCharge", 0.5f, 6.2f,
     [](Fx& fx) {
       // A mirror humming: high glassy partials shimmering in place, never climbing.
       for (auto [hz, gain] : {std::pair{1568.f, 0.35f}, {2093.f, 0.25f}, {3136.f, 0.12f}}) {
         // Only the first entry names std::pair; the plain braces after it take the type deduced
         // from it, so whichever entry stands first must spell it out. The gains fall as the pitch
         // rises, and the top partial is an octave above the lowest.
         fx.tone(0, 0.5f,
                 Tone{.hz = hz,
                      .fmRatio = 1.5f,
                      .fmIndex = 0.6f,
                      .tremHz = 6,
                      .tremDepth = 0.5f,
                      .attack = 0.3f,
                      .tau = 0,
                      .release = 0.1f,
                      .gain = gain});
       }
     }},
    {"reflectCast", 0.6f, 6.6f,
     [](Fx& fx) {
       // A metallic ping ricocheting away: three bounces, each quicker and higher.
       bell(fx, 0, 1320, 1.41f, 2.0f, 0.12f, 0.5f, 0.4f);
       // The bounces start at 0, 0.1 and 0.16, so the gap shrinks from 0.1 to 0.06. Each is a
       // fourth above the last, 1320, 1760 and 2349 Hz, and each is quieter.
       bell(fx, 0.1f, 1760, 1.41f, 1.6f, 0.1f, 0.4f, 0.35f);
       bell(fx, 0.16f, 2349, 1.41f, 1.2f, 0.1f, 0.3f, 0.3f);
       // The noise sweeps upwards from 1500 to 5000 Hz, in the same direction as the pings.
       fx.hiss(0, 0.25f,
               Hiss{.seed = 59,
                    .mode = Hiss::Band,
                    .hz = 1500,
                    .toHz = 5000,
                    .q = 2,
                    .lpHz = 7000,
                    .attack = 0.01f,
                    .tau = 0.08f,
                    .gain = 0.3f});
       fx.echo(0.1f, 0.3f);
     }},
    {"rollUpCharge", 0.4f, 6.2f,
     [](Fx& fx) {
       // Quick climbing blips.
       for (int k = 0; k < 6; ++k) {
         // Blips start 0.055 apart and last 0.07, so each overlaps the next by 0.015 and the run
         // has no holes. The notes go up in whole tones, 72 to 82, and the last ends at 0.345.
         fx.tone(0.055f * float(k), 0.07f,
                 Tone{.wave = T(&Tables::square).data(),
                      .hz = mtof(72.f + 2.f * float(k)),
                      .lpHz = 3000,
                      .attack = 0.002f,
                      .tau = 0.03f,
                      .release = 0.01f,
                      .gain = 0.5f});
       }
     }},
    {"rollUpCast", 0.5f, 6.6f,
     [](Fx& fx) {
       // Upward sweep of arpeggiated blips ending in a sparkle.
       const float notes[] = {72, 76, 79, 84, 88, 91, 96};
       for (int k = 0; k < 7; ++k) {
         // A C major arpeggio over two octaves. Notes last 0.12 but start 0.035 apart, so up to
         // four sound at once and the run blurs into a sweep.
         fx.tone(0.035f * float(k), 0.12f,
                 Tone{.wave = T(&Tables::soft).data(),
                      .hz = mtof(notes[k]),
                      .attack = 0.002f,
                      .tau = 0.05f,
                      .release = 0.02f,
                      .gain = 0.45f});
       }
       // The sparkle enters at 0.25, while the last note, begun at 0.21, is still sounding, and
       // sits four semitones above it.
       bell(fx, 0.25f, mtof(100), 3.0f, 1.0f, 0.12f, 0.2f, 0.25f);
       fx.echo(0.07f, 0.25f);
     }},
    {"shieldCharge", 0.5f, 6.2f,
     [](Fx& fx) {
       // A force field powering up: a bright buzzing pulse rising as it fills.
       fx.tone(0, 0.5f,
               Tone{.wave = T(&Tables::square).data(),
                    .hz = 330,
                    .fromHz = 196,
                    .glide = 0.2f,
                    .tremHz = 10,
                    .tremDepth = 0.6f,
                    .lpHz = 1200,
                    .lpToHz = 3500,
                    .attack = 0.3f,
                    .tau = 0,
                    .release = 0.08f,
                    .gain = 0.45f});
       // An octave above the square wave at both ends, 392 to 660 Hz over 196 to 330, with the
       // same glide of 0.2. Change one pair of pitches or one glide alone and the layers drift
       // apart.
       fx.tone(0, 0.5f,
               Tone{.hz = 660,
                    .fromHz = 392,
                    .glide = 0.2f,
                    .fmRatio = 2.76f,
                    .fmIndex = 1.0f,
                    .attack = 0.35f,
                    .tau = 0,
                    .release = 0.08f,
                    .gain = 0.2f});
     }},
    {"shieldCast", 1.2f, 6.6f,
     [](Fx& fx) {
       // A shield raised: one solid, low metal clang that rings on, with a dull thud behind.
       bell(fx, 0, 262, 2.76f, 1.6f, 0.8f, 0.6f, 1.2f);
       // The three bells stand at 1, 1.5 and 2 times 262 Hz and start together, so they fuse into
       // one clang and not a chord.
       bell(fx, 0, 393, 2.76f, 0.8f, 0.7f, 0.3f, 1.2f);
       bell(fx, 0, 524, 1.0f, 0.5f, 0.9f, 0.25f, 1.2f);
       // The thud starts with the bells but at half the level of the blow in critHit, so the metal
       // stays in front.
       impact(fx, 0, 160, 0.06f, 1200, 0.015f, 0.5f, 24);
       fx.drive(1.5f);
     }},
    {"vampCharge", 0.65f, 6.2f,
     [](Fx& fx) {
       // A slow heartbeat under a dark, sinking breath.
       for (float at : {0.0f, 0.32f}) {
         body(fx, at, 190, 0.05f, 0.8f);
         thump(fx, at, 110, 60, 0.06f, 0.4f, 0.2f);
         // The second beat of each pair comes 0.11 later, a little lower and softer: 160 for 190
         // and 0.6 for 0.8. The four beats fall at 0, 0.11, 0.32 and 0.43.
         body(fx, at + 0.11f, 160, 0.05f, 0.6f);
         thump(fx, at + 0.11f, 100, 55, 0.06f, 0.3f, 0.2f);
       }
       // The band sinks from 900 to 350 Hz across the whole cue, bridging the silence between the
       // beats.
       fx.hiss(0, 0.65f,
               Hiss{.seed = 56,
                    .mode = Hiss::Band,
                    .hz = 900,
                    .toHz = 350,
                    .q = 3,
                    .attack = 0.2f,
                    .tau = 0,
                    .release = 0.15f,
                    .gain = 0.6f});
       // Three quarters of 98 is 73.5 Hz, a fourth down. The filter closes as the note sinks, so
       // it darkens too.
       fx.tone(0, 0.65f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = 98 * 0.75f,
                    .fromHz = 98,
                    .glide = 0.3f,
                    .lpHz = 600,
                    .lpToHz = 350,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.12f,
                    .gain = 0.3f});
       fx.drive(2.0f);
     }},
    {"vampCast", 0.7f, 7.5f,
     [](Fx& fx) {
       // A resonant slurp and a minor dyad.
       fx.hiss(0, 0.35f,
               Hiss{.seed = 25,
                    .mode = Hiss::Band,
                    .hz = 300,
                    .toHz = 1600,
                    .q = 5,
                    .attack = 0.05f,
                    .tau = 0,
                    .release = 0.05f,
                    .gain = 1.2f});
       // Starts at 1600 Hz, where the first sweep ends, and 0.05 before that one stops, so the two
       // join into a single sweep up and down again.
       fx.hiss(0.3f, 0.35f,
               Hiss{.seed = 26,
                    .mode = Hiss::Band,
                    .hz = 1600,
                    .toHz = 350,
                    .q = 5,
                    .attack = 0.02f,
                    .tau = 0.15f,
                    .gain = 1.2f});
       // Three semitones apart, a minor third of about 220 and 262 Hz. Both notes run from 0.05 to
       // 0.7, under the end of the slurp.
       for (float m : {57.f, 60.f}) {
         fx.tone(0.05f, 0.65f,
                 Tone{.wave = T(&Tables::square).data(),
                      .hz = mtof(m),
                      .lpHz = 1500,
                      .attack = 0.03f,
                      .tau = 0.3f,
                      .gain = 0.3f});
       }
     }},
    {"ultimateCast", 1.2f, 8.0f,
     [](Fx& fx) {
       // The big one: power gathering in a quick rising swell, then the crack and a sub
       // drop, and a bright major chord ringing out, crowned by a high bell.
       fx.tone(0, 0.3f,
               Tone{.wave = T(&Tables::saw).data(),
                    .hz = mtof(81),
                    .fromHz = mtof(57),
                    .glide = 0.12f,
                    .lpHz = 600,
                    .lpToHz = 5000,
                    .attack = 0.25f,
                    .tau = 0,
                    .release = 0.02f,
                    .gain = 0.35f});
       // The crack comes 20 ms before the swell ends, so no gap opens between the build-up and the
       // hit.
       impact(fx, 0.28f, 220, 0.12f, 3000, 0.03f, 1.0f, 27);
       // Starts with the crack and is given 0.92, which takes it to 1.2, the end of the cue.
       thump(fx, 0.28f, 120, 35, 0.4f, 0.4f, 0.92f);
       // Root, third, fifth and octave of A major. The top note, 81, is the one the opening swell
       // climbs to, so the chord takes over from it at 0.3.
       for (float m : {69.f, 73.f, 76.f, 81.f}) {
         // The filter closes here from 3000 to 1200 Hz, the reverse of the swell, so the chord
         // mellows as it rings.
         fx.tone(0.3f, 0.9f,
                 Tone{.wave = T(&Tables::saw).data(),
                      .hz = mtof(m),
                      .vibHz = 5.5f,
                      .vibDepth = 0.004f,
                      .lpHz = 3000,
                      .lpToHz = 1200,
                      .attack = 0.02f,
                      .tau = 0.5f,
                      .sustain = 0.4f,
                      .release = 0.3f,
                      .gain = 0.3f});
       }
       // The bells sit an octave above the chord's top note and then a fifth higher. The second
       // starts 0.15 later and rings 0.15 less, so both end at 1.2.
       bell(fx, 0.35f, mtof(93), 3.0f, 1.2f, 0.4f, 0.35f, 0.85f);
       bell(fx, 0.5f, mtof(100), 3.0f, 1.0f, 0.3f, 0.25f, 0.7f);
       fx.drive(2.0f);
     }},
};

}  // namespace

// The span points into the table above, which lives as long as the program, so callers may keep it
// and references to its entries.
std::span<const EffectRecipe> spellRecipes() {
  return kSpells;
}

}  // namespace synth
