/*
 * Numbers objects from 1 and ties each shared life record to its object's lifetime.
 */
#include "engine/core/object.hpp"

namespace engine {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(nextObjectId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
