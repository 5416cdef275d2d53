#pragma once
// The hooks through which a pooled node hears that a plain pool or a fly-to effect took or stored it.

namespace KluvUtils {

/// Implemented by a component on the pooled node itself; a node without one is pooled all the same.
class IPoolRecycle {
public:
    virtual ~IPoolRecycle() = default;
    /// Right after the node was taken and placed.
    virtual void OnRecycleGet() = 0;
    /// Right before the node is deactivated and stored.
    virtual void OnRecyclePut() = 0;
};

}  // namespace KluvUtils
