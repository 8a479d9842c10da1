#pragma once
// The roots of the class tree: every event passes its sender as a TObject, and every form
// is a TComponent with the owner that created it.

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner) : Owner(owner) {}
  TComponent* const Owner;
};
