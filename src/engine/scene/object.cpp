/*
 * Keeps one table that maps a slot and a generation to a live object. An Object takes a slot when
 * constructed and gives it back once, in MarkDestroyed or at the latest in its destructor; a later
 * object may then reuse the slot. Release raises the generation, so a Ref that stored the old pair
 * fails the comparison in Lookup and reads null even after reuse.
 */
#include "engine/scene/object.h"

#include <cassert>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero Ref is null
    std::vector<uint32_t> free;
    int64_t nextId = 1;
    uint64_t releases = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

uint32_t ObjectTable::Acquire(Object* object, uint32_t* generation) {
    Table& table = TheTable();
    uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    table.slots[slot].object = object;
    *generation = table.slots[slot].generation;
    return slot;
}

void ObjectTable::Release(uint32_t slot) {
    Table& table = TheTable();
    Slot& entry = table.slots[slot];
    entry.object = nullptr;
    // Skips 0 on wraparound, since a Ref takes generation 0 as never set.
    if (++entry.generation == 0) entry.generation = 1;
    table.free.push_back(slot);
    ++table.releases;
}

uint64_t ObjectTable::Releases() { return TheTable().releases; }

Object* ObjectTable::Lookup(uint32_t slot, uint32_t generation) {
    Table& table = TheTable();
    if (slot >= table.slots.size()) return nullptr;
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

int64_t ObjectTable::NextInstanceId() { return TheTable().nextId++; }

Object::Object() : instanceId_(ObjectTable::NextInstanceId()) {
    slot_ = ObjectTable::Acquire(this, &generation_);
}

Object::~Object() {
    if (alive_) MarkDestroyed();
}

void Object::MarkDestroyed() {
    // Releasing twice would put the slot on the free list twice and hand it to two objects.
    if (!alive_) return;
    alive_ = false;
    ObjectTable::Release(slot_);
}

}  // namespace engine
