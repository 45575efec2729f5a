// SPDX-License-Identifier: GPL-3.0-or-later
// A report as data: headings, paragraphs, lists, tables and figures, in
// order. Every page the program prints or saves as PDF (the results page,
// a student's progress reports, the class list) is described this way and
// turned into a text document by one builder (platform/report_document), so
// that each table is a real table of text on paper and in a PDF.
#pragma once

#include "platform/printer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

class QTextCursor;

namespace report {

enum class Align { Left, Center, Right };

struct Cell {
    Cell() = default;
    Cell(QString text, Align align = Align::Left, bool bold = false)
        : text(std::move(text)), bold(bold), align(align) {}
    // The cell with its text never broken across lines (a date, a number).
    Cell& kept() {
        whole = true;
        return *this;
    }
    // The cell with a background and a text colour, "#rrggbb".
    Cell& coloured(const QString& back, const QString& fore) {
        background = back;
        colour = fore;
        return *this;
    }

    QString text;
    QString background;  // empty for none
    QString colour;      // of the text; empty for the document's
    bool bold = false;
    Align align = Align::Left;
    bool whole = false;
};

struct Table {
    std::vector<std::vector<Cell>> rows;
    int headerRows = 0;  // repeated at the top of each further page
    bool border = true;
    double fontPoints = 0;    // 0: the document's size
    bool wholeCells = false;  // no cell's text is broken across lines
    // Text elsewhere breaks only between words, never inside one.
    double cellPadding = 3;
};

struct Heading {
    QString text;
    int level = 1;         // 1 the title, 2 a section, 3 a part of one
    bool newPage = false;  // starts a page, so that it never stands alone at a page's foot
};

struct Paragraph {
    QString text;
    bool bold = false;
    double fontPoints = 0;  // 0: the document's size
};

struct Bullets {
    QStringList items;
};

// Something drawn into the document where it stands (a chart, as vectors).
struct Figure {
    std::function<void(QTextCursor&)> insert;
};

using Block = std::variant<Heading, Paragraph, Bullets, Table, Figure>;

struct Document {
    QString title;  // the print job's and the PDF's name
    PageOrientation orientation = PageOrientation::Portrait;
    QString fontFamily;  // empty: the text document's own
    double fontPoints = 0;
    std::vector<Block> blocks;

    Document& add(Block block) {
        blocks.push_back(std::move(block));
        return *this;
    }
};

}  // namespace report
