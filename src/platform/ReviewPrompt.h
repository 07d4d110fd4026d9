// The store's review prompt behind a narrow interface; the store decides whether it shows.
#pragma once

namespace tw {

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  virtual void request() = 0;
};

// Desktop stand-in: there is no store, so the request is only logged.
class DesktopReviewPrompt : public ReviewPrompt {
 public:
  void request() override;
  int requests() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace tw
