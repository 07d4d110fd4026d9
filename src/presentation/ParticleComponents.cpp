#include "presentation/ParticleComponents.h"

#include <set>
#include <string>

#include "platform/Log.h"

void emitParticles(const EmitterRef& emitter, int n, const char* what) {
  if (n <= 0) return;
  if (auto* e = emitter.get()) {
    e->emit(n);
    return;
  }
  // Animations fire these often; one line per emitter is enough to find the broken template.
  static std::set<std::string> warned;
  if (warned.insert(what).second) tw::log::warn("No particle emitter {}; burst skipped", what);
}
