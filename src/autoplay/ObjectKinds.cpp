#include "autoplay/ObjectKinds.h"

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/TypeInfo.h"

namespace autoplay {

Kind kindOf(const bs::GameObject& o, bool solid) {
    for (const KindEntry& k : kObjectKinds) {
        if (!k.behaviour.empty()) {
            for (const auto& c : o.components())
                if (c->type().name == k.behaviour) return k.kind;
        } else if (o.tag().name() == k.tag) {
            return k.kind;
        }
    }
    return solid ? Kind::Terrain : Kind::Ignore;
}

bool isSolid(Kind k) { return k == Kind::Terrain || k == Kind::Rock || k == Kind::Platform || k == Kind::Destructible; }

bool isHazard(Kind k) { return k == Kind::HazardSparedByFire || k == Kind::Hazard || k == Kind::HazardBurnsBlocks; }

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Terrain:
            return "terrain";
        case Kind::Rock:
            return "rock";
        case Kind::Platform:
            return "platform";
        case Kind::Destructible:
            return "destructible obstacle";
        case Kind::HazardSparedByFire:
            return "spikes";
        case Kind::Hazard:
            return "saw";
        case Kind::HazardBurnsBlocks:
            return "lava";
        case Kind::FirePickup:
            return "fire pickup";
        case Kind::SlidingTrap:
            return "sliding trap";
        case Kind::PoseStep:
            return "pose step";
        case Kind::Finish:
            return "finish";
        case Kind::Ignore:
            return "other";
    }
    return "other";
}

}  // namespace autoplay
