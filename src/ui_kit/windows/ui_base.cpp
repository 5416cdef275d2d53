/*
 * Drives a window through hooks that are empty by default, and gives the pure virtual destructor
 * the body derived destructors call.
 */
#include "ui_kit/windows/ui_base.h"

namespace KluvUI {

UIBase::~UIBase() = default;

void UIBase::Init() {
    Refresh();
    AnimateEnter();
}

void UIBase::Close() { AnimateExit(); }

}  // namespace KluvUI
