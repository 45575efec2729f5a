// SPDX-License-Identifier: GPL-3.0-or-later
// The one builder of printed pages: a report's blocks become a document's
// blocks and real tables, with their cells' colours, the headers repeated on
// each page, sections that start a page and cells that never break.
#include "platform/report_document.h"

#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Builds one small report holding the block kinds under test and reads the result back from the
// QTextDocument. The text is compared first, as a wrong order of blocks would upset the later
// lookups; then the table's formats, the page break, the list and the wrap mode are read.
TEST(ReportDocument, BlocksBecomeParagraphsAndTablesWithTheirFormats) {
    report::Document doc;
    doc.fontPoints = 10;
    doc.add(report::Heading{QStringLiteral("Progress of Mary"), 1});
    doc.add(report::Paragraph{QStringLiteral("Period: all.")});
    report::Table table;
    table.headerRows = 1;
    table.rows.push_back({report::Cell(QStringLiteral("Date"), report::Align::Left, true),
                          report::Cell(QStringLiteral("Score"), report::Align::Right, true)});
    // Only this date cell is marked as kept, so the header cell above it can show that unbroken
    // lines are not the default.
    table.rows.push_back({report::Cell(QStringLiteral("2026-12-01")).kept(),
                          report::Cell(QStringLiteral("50%"), report::Align::Right)
                              .coloured(QStringLiteral("#e69f00"), QStringLiteral("#000000"))});
    doc.add(table);
    // The third value asks for a new page before the heading; it is checked below as
    // PageBreak_AlwaysBefore.
    doc.add(report::Heading{QStringLiteral("Tests"), 2, true});
    doc.add(report::Bullets{{QStringLiteral("7 x 8"), QStringLiteral("6 x 7")}});

    QTextDocument document;
    report::build(doc, document);
    EXPECT_EQ(document.toPlainText(),
              QStringLiteral("Progress of Mary\nPeriod: all.\nDate\nScore\n2026-12-01\n50%\n"
                             "Tests\n7 x 8\n6 x 7"));

    // A QTextTable is a frame of the document, so it is found among the root frame's children by
    // its type.
    QTextTable* built = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(frame))
            built = t;
    ASSERT_TRUE(built);
    EXPECT_EQ(built->rows(), 2);
    EXPECT_EQ(built->columns(), 2);
    EXPECT_EQ(built->format().headerRowCount(), 1);
    EXPECT_EQ(built->cellAt(1, 1).format().background().color(), QColor(0xe6, 0x9f, 0x00));
    EXPECT_TRUE(built->cellAt(1, 0).firstCursorPosition().blockFormat().nonBreakableLines());
    EXPECT_FALSE(built->cellAt(0, 0).firstCursorPosition().blockFormat().nonBreakableLines());
    // The alignment flags may hold a vertical part too; the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(built->cellAt(1, 1).firstCursorPosition().blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // The word's offset in the plain text serves as a position in the document. This needs a text
    // that occurs nowhere earlier, or another block would be found.
    const QTextBlock tests = document.findBlock(document.toPlainText().indexOf("Tests"));
    EXPECT_EQ(tests.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(tests.blockFormat().headingLevel(), 2);
    EXPECT_TRUE(document.findBlock(document.toPlainText().indexOf("6 x 7")).textList());
    EXPECT_EQ(document.defaultTextOption().wrapMode(), QTextOption::WordWrap);
}

}  // namespace
