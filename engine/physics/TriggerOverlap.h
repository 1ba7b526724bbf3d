#pragma once
// Overlap of a capsule and a box for trigger pairs. A trigger needs only to
// know whether the two shapes meet, and Bullet's general convex test pays for
// a penetration depth (EPA) whenever a capsule stands inside a box, which is
// where a player walking through a zone always is. The answer is Bullet's own
// (the distance of the capsule's segment from the box's core against the two
// margins), worked out exactly in the box's frame.
#include <btBulletCollisionCommon.h>

namespace engine {

// The least squared distance between the segment from `a` to `b` and the
// box of half extents `half` centred at the origin of the same axes.
double segmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& half);

// Whether a capsule and a box, placed as given, overlap by Bullet's margins.
bool capsuleMeetsBox(const btCapsuleShape& capsule, const btTransform& atCapsule, const btBoxShape& box,
                     const btTransform& atBox);

// Capsule-box algorithm for pairs that `isTriggerPair` accepts (asked when a
// pair is first tested; a collider whose trigger flag changes is paired
// anew); other pairs get the algorithm `fallback` makes. A meeting pair's
// manifold holds one point of negative distance, a parted pair's none.
class TriggerOverlapCreateFunc : public btCollisionAlgorithmCreateFunc {
 public:
  using Predicate = bool (*)(const btCollisionObject*, const btCollisionObject*);
  TriggerOverlapCreateFunc(btCollisionAlgorithmCreateFunc* fallback, Predicate isTriggerPair, bool boxFirst);

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override;

 private:
  btCollisionAlgorithmCreateFunc* fallback_;
  Predicate isTriggerPair_;
  bool boxFirst_;
};

}  // namespace engine
