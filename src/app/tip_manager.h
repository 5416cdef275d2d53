#pragma once
// The game's short text tips: a pooled toast shown under the scene's tip root.
#include <string>

#include "utils/singleton.h"

class TipManager : public KluvUtils::Singleton<TipManager> {
public:
    /// Takes a toast from the pool "UIMsgTip", puts it under the tip root and shows the text; the
    /// toast returns itself to the pool when it is done. Nothing happens without a pool or a root.
    void ShowMsg(const std::string& text);
};
