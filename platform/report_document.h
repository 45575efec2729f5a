// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a report (platform/report.h) into a text document: each heading,
// paragraph and list as a block, each table through QTextCursor::insertTable
// with its cells' colours, each figure drawn in its place.
#pragma once

#include "platform/report.h"

class QTextDocument;

namespace report {

// Fills `document` (emptied first) with the report.
void build(const Document& report, QTextDocument& document);

}  // namespace report
