// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report_document.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

namespace report {

namespace {

// Walks a report's blocks in order and writes each into a text document through one cursor, which
// is kept at the document's end between blocks. build() settles the default font and the wrapping
// first, because Builder takes its default size from that font; std::visit then picks the overload
// for each block's type. The overloads share the first_ flag, which tells newBlock() whether an
// empty block is already waiting to be reused or a new one must be inserted.
constexpr double kHeadingScale[] = {1.6, 1.25, 1.05};

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

class Builder {
public:
    // One edit block: the document is laid out once, when it is whole,
    // rather than after each cell.
    explicit Builder(QTextDocument& document) : cursor_(&document) { cursor_.beginEditBlock(); }
    // Closes the edit block when the builder goes out of scope at the end of build().
    ~Builder() { cursor_.endEditBlock(); }

    void operator()(const Heading& h) {
        QTextBlockFormat block;
        block.setTopMargin(h.level == 1 ? 0 : 10);
        block.setBottomMargin(4);
        block.setHeadingLevel(h.level);
        if (h.newPage)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        // Levels outside 1 to 3 are clamped so that the index stays inside the array. With a
        // default of 10 points, level 2 gives 12.5 and level 7 is treated as 3, giving 10.5.
        chars.setFontPointSize(points(0) * kHeadingScale[std::clamp(h.level, 1, 3) - 1]);
        newBlock(block, chars);
        cursor_.insertText(h.text, chars);
    }

    void operator()(const Paragraph& p) {
        QTextBlockFormat block;
        block.setBottomMargin(4);
        QTextCharFormat chars;
        chars.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        chars.setFontPointSize(points(p.fontPoints));
        newBlock(block, chars);
        cursor_.insertText(p.text, chars);
    }

    void operator()(const Bullets& b) {
        QTextCharFormat chars;
        chars.setFontPointSize(points(0));
        QTextList* list = nullptr;
        for (const QString& item : b.items) {
            newBlock(QTextBlockFormat(), chars);
            if (!list) {
                QTextListFormat format;
                format.setStyle(QTextListFormat::ListDisc);
                list = cursor_.createList(format);
            } else {
                // newBlock() inserts the item with a blank format, which belongs to no list, so it
                // has to join the list that the first item created.
                list->add(cursor_.block());
            }
            cursor_.insertText(item, chars);
        }
    }

    void operator()(const Table& t) {
        // Rows may differ in length: the longest sets the column count and shorter ones leave
        // their last cells empty. Rows of 2, 4 and 3 cells make 4 columns.
        int columns = 0;
        for (const auto& row : t.rows)
            columns = std::max(columns, int(row.size()));
        if (t.rows.empty() || columns == 0)
            return;
        // The table follows the block before it, with no empty one between.
        QTextTableFormat format;
        format.setHeaderRowCount(t.headerRows);
        format.setCellPadding(t.cellPadding);
        format.setCellSpacing(0);
        format.setBorder(t.border ? 0.5 : 0);
        format.setBorderStyle(t.border ? QTextFrameFormat::BorderStyle_Solid
                                       : QTextFrameFormat::BorderStyle_None);
        format.setBorderCollapse(true);
        format.setBottomMargin(6);
        QTextTable* table = cursor_.insertTable(int(t.rows.size()), columns, format);
        for (int r = 0; r < int(t.rows.size()); ++r)
            for (int c = 0; c < int(t.rows[size_t(r)].size()); ++c)
                fillCell(table->cellAt(r, c), t.rows[size_t(r)][size_t(c)], t);
        // The empty block a table leaves after it takes what comes next.
        cursor_.movePosition(QTextCursor::End);
        // If nothing follows, that block stays empty at the document's end.
        first_ = true;
    }

    void operator()(const Figure& f) {
        newBlock(QTextBlockFormat(), QTextCharFormat());
        if (f.insert)
            f.insert(cursor_);
        // The figure's function may leave the cursor anywhere; the next block must be appended
        // after the figure.
        cursor_.movePosition(QTextCursor::End);
    }

    void setDefaultPoints(double points) { defaultPoints_ = points; }

private:
    // Zero or less means that no size was asked for, so points(0) is the document's size.
    double points(double wanted) const { return wanted > 0 ? wanted : defaultPoints_; }

    // The first block is the document's own, and so is the one after a
    // table; every other one is new.
    void newBlock(const QTextBlockFormat& block, const QTextCharFormat& chars) {
        if (first_) {
            first_ = false;
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
            return;
        }
        cursor_.insertBlock(block, chars);
    }

    void fillCell(QTextTableCell cell, const Cell& c, const Table& t) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (!c.background.isEmpty())
            format.setBackground(QColor(c.background));
        cell.setFormat(format);
        // The cell is written through a cursor of its own; the table overload sends cursor_ to the
        // end once all cells are filled.
        QTextCursor at = cell.firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(c.align));
        // Either the table or the single cell can ask for unbroken text; a cell cannot opt out of
        // the table's setting.
        block.setNonBreakableLines(t.wholeCells || c.whole);
        at.setBlockFormat(block);
        QTextCharFormat chars;
        chars.setFontPointSize(points(t.fontPoints));
        chars.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        if (!c.colour.isEmpty())
            chars.setForeground(QColor(c.colour));
        at.insertText(c.text, chars);
    }

    QTextCursor cursor_;
    double defaultPoints_ = 10;
    bool first_ = true;
};

}  // namespace

void build(const Document& report, QTextDocument& document) {
    document.clear();
    if (!report.title.isEmpty())
        document.setMetaInformation(QTextDocument::DocumentTitle, report.title);
    // Starts from the font the document already has, so an empty family or a size of 0 leaves that
    // part unchanged.
    QFont font = document.defaultFont();
    if (!report.fontFamily.isEmpty())
        font.setFamily(report.fontFamily);
    if (report.fontPoints > 0)
        font.setPointSizeF(report.fontPoints);
    document.setDefaultFont(font);
    // Lines break between words only, never inside a word.
    QTextOption wrap = document.defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrap);
    Builder builder(document);
    // A font sized in pixels reports a point size of -1; 10 points then stands in.
    builder.setDefaultPoints(font.pointSizeF() > 0 ? font.pointSizeF() : 10);
    // The same builder is passed by reference to each visit, so the cursor and first_ carry over
    // from block to block.
    for (const Block& block : report.blocks)
        std::visit(builder, block);
}

}  // namespace report
