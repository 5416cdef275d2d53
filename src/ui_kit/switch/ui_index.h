#pragma once
// The one integer that screens and level objects set to change how a node looks.
#include <cstddef>

namespace KluvUI {

class IUIIndex {
public:
    virtual ~IUIIndex() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int value) = 0;
};

/// The value brought into 0 .. count - 1; 0 when there is nothing to choose from.
inline int ClampIndex(int value, size_t count) {
    if (count == 0 || value < 0) return 0;
    return value >= static_cast<int>(count) ? static_cast<int>(count) - 1 : value;
}

}  // namespace KluvUI
