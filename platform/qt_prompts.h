// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts as real Qt dialogs.
#pragma once

#include "platform/prompts.h"

// Each prompt runs its own modal dialog over the active window and returns once the user has
// answered or dismissed it.
class QtPrompts : public Prompts {
protected:
    int showMessage(const MessageRequest& request) override;
    QString showInput(const InputRequest& request) override;
    std::optional<QString> showOpenFile(const OpenFileRequest& request) override;
    std::optional<QString> showSaveFile(const OpenFileRequest& request) override;
};
