// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help: a short guide to each window, written for a child
// and the grown-up beside them.
#pragma once

#include "core/window_set.h"

#include <QString>
#include <vector>

struct HelpTopic {
    QString anchor;  // where the help opens for this topic
    QString title;
    QString html;                   // the guide's paragraphs
    std::vector<WindowId> windows;  // the windows this topic explains
};

// Every topic, in the order the help shows them, in the program's language
// (the help's texts are translated in the context "Help").
std::vector<HelpTopic> helpTopics();

// The anchor of the topic that explains a window; the guide's start for a
// window no topic names.
QString helpAnchorFor(WindowId window);

// The whole guide as one page.
QString helpPageHtml();
