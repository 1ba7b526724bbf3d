/*
 * Tells whether a capsule and a box overlap without finding how deep they do. The create function
 * puts each new pair to the predicate: an accepted pair gets TriggerOverlapAlgorithm, a refused
 * one goes to the fallback. At each test the algorithm empties its manifold, takes the capsule's
 * segment into the box's frame, and adds one contact point if the segment lies nearer the box than
 * the margins reach.
 */
#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

// Sums the squares of how far each coordinate lies outside its slab, so a segment that enters the
// box gives 0. From (-3, 2, 0) to (3, 2, 0) with half extents of 1 the cuts are 0, 1/3, 2/3 and 1;
// over the middle piece only y is outside, by 1, and the result is 1.
double segmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& half) {
  const double p[3] = {a.x(), a.y(), a.z()};
  const double d[3] = {double(b.x()) - a.x(), double(b.y()) - a.y(), double(b.z()) - a.z()};
  const double h[3] = {half.x(), half.y(), half.z()};
  // Along the segment the squared distance is a quadratic between the points
  // where a coordinate crosses a face plane: minimise each piece.
  std::array<double, 8> cuts{};
  int n = 0;
  // Two ends and two faces on each of three axes can fill the array, so a further kind of cut
  // needs a larger one.
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (double face : {-h[i], h[i]}) {
      double t = (face - p[i]) / d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  cuts[n++] = 1;
  for (int k = 1; k < n; ++k)  // at most eight
    for (int j = k; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  auto at = [&](double t) {
    double s = 0;
    for (int i = 0; i < 3; ++i) {
      double x = p[i] + t * d[i];
      double out = std::max(std::abs(x) - h[i], 0.0);
      s += out * out;
    }
    return s;
  };
  double best = at(0);
  for (int k = 0; k + 1 < n; ++k) {
    double t0 = cuts[k], t1 = cuts[k + 1];
    if (!(t1 > t0)) continue;
    // No coordinate changes sides within a piece, so the midpoint tells which slabs count over the
    // whole of it.
    double mid = 0.5 * (t0 + t1), qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      double x = p[i] + mid * d[i];
      if (std::abs(x) <= h[i]) continue;  // inside this slab over the whole piece
      double face = x > 0 ? h[i] : -h[i];
      qa += d[i] * d[i];
      qb += 2 * d[i] * (p[i] - face);
    }
    // The parabola's lowest point, held within the piece. With qa zero the distance is constant
    // there and either end will do.
    double t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t1;
    best = std::min({best, at(t), at(t1)});
  }
  return best;
}

bool capsuleMeetsBox(const btCapsuleShape& capsule, const btTransform& atCapsule, const btBoxShape& box,
                     const btTransform& atBox) {
  const btTransform rel = atBox.inverseTimes(atCapsule);
  btVector3 tip(0, 0, 0);
  tip[capsule.getUpAxis()] = capsule.getHalfHeight();
  // The box's margin lies outside the half extents used below, so it joins the radius: 0.5 and
  // 0.04 reach 0.54, compared squared as 0.2916. Shapes that only touch do not meet.
  const double reach = double(capsule.getRadius()) + box.getMargin();
  return segmentBoxDistance2(rel(tip), rel(-tip), box.getHalfExtentsWithoutMargin()) < reach * reach;
}

namespace {

class TriggerOverlapAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, bool boxFirst)
      : btActivatingCollisionAlgorithm(ci, body0, body1), boxFirst_(boxFirst) {
    manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
  }
  ~TriggerOverlapAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    // The casts below rely on boxFirst_ matching the order in which the two bodies arrive.
    const btCollisionObjectWrapper* boxSide = boxFirst_ ? body0 : body1;
    const btCollisionObjectWrapper* capsuleSide = boxFirst_ ? body1 : body0;
    const auto& box = *static_cast<const btBoxShape*>(boxSide->getCollisionShape());
    const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
    result->setPersistentManifold(manifold_);
    // Cleared at every test, so a pair that has parted keeps no old point.
    manifold_->clearManifold();
    if (!capsuleMeetsBox(capsule, capsuleSide->getWorldTransform(), box, boxSide->getWorldTransform())) return;
    // One point at the capsule's centre; a trigger reads only that the pair meets.
    const btVector3 up(0, 1, 0);
    // Bullet's normal points from body 1 towards body 0, so its sign follows the order and the
    // capsule counts as above the box either way.
    const btVector3 normalOnBody1 = boxFirst_ ? -up : up;
    result->addContactPoint(normalOnBody1, capsuleSide->getWorldTransform().getOrigin(), -box.getMargin());
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_) out.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool boxFirst_;
};

}  // namespace

TriggerOverlapCreateFunc::TriggerOverlapCreateFunc(btCollisionAlgorithmCreateFunc* fallback, Predicate isTriggerPair,
                                                   bool boxFirst)
    : fallback_(fallback), isTriggerPair_(isTriggerPair), boxFirst_(boxFirst) {}

btCollisionAlgorithm* TriggerOverlapCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                         const btCollisionObjectWrapper* body0,
                                                                         const btCollisionObjectWrapper* body1) {
  if (!isTriggerPair_(body0->getCollisionObject(), body1->getCollisionObject()))
    return fallback_->CreateCollisionAlgorithm(ci, body0, body1);
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
  return new (mem) TriggerOverlapAlgorithm(ci, body0, body1, boxFirst_);
}

}  // namespace engine
