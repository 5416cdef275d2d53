#pragma once
// A queue of windows to show one after another: each pair is an open action and the name of the
// window it shows. A window opens only once the window manager holds it hidden, and the next one
// waits until the window opened last is hidden again. Whoever uses the queue calls Check once a
// frame.
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "utils/singleton.h"

class PopUpManager : public KluvUtils::Singleton<PopUpManager> {
public:
    using OpenActionTest = std::function<void()>;

    std::deque<std::pair<OpenActionTest, std::string>> queue;
    /// The window being waited on; null while none is.
    engine::Ref<engine::Node> goCur;

    void Push(OpenActionTest open, std::string windowName);
    /// One step of the queue when it holds anything.
    void Check();
    void Handle();
};
