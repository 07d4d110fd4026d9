#include "presentation/ParticleComponents.h"

#include <spdlog/spdlog.h>

#include <set>
#include <string>

void emitParticles(const EmitterRef& emitter, int n, const char* what) {
  if (n <= 0) return;
  if (auto* e = emitter.get()) {
    e->emit(n);
    return;
  }
  // Animations fire these often; one line per emitter is enough to find the broken template.
  static std::set<std::string> warned;
  if (warned.insert(what).second) spdlog::warn("No particle emitter {}; burst skipped", what);
}
