// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/i18n/text_fit.h"

#include "platform/panel3d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <functional>
#include <typeinfo>

namespace textfit {
namespace {

// Finds the texts in a window that need more room than their control gives them. cutTexts walks
// the window's visible descendants, checks how the layout placed each one, then hands it to the
// function for its type. That function works out the room left for text, mostly by asking the
// widget's style, and compares it with the font's measure through the shared Faults, whose lines
// become the result. Captions are first turned into what is painted: "&&" is set aside as a
// control character before single "&" are removed, so "Save && &Quit" is measured as "Save &
// Quit". Sizes are read as they stand, so the window must have been laid out before.
QString shown(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QChar(1), QLatin1Char('&'));
    return plain;
}

// Collects the complaints of one cutTexts call. The checks get it by reference and append to it,
// so the lines follow the order in which the widgets are visited, and no lines means that
// everything fits.
class Faults {
public:
    // Records without judging: the caller has already compared need and room. A control without an
    // object name goes by its class name, and line breaks in the text are written as \n so that
    // one fault stays on one line.
    void add(const QWidget* control, const QString& text, const QSize& need, const QSize& room) {
        lines_ << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                      .arg(control->objectName().isEmpty()
                               ? QString::fromLatin1(control->metaObject()->className())
                               : control->objectName(),
                           QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                      .arg(need.width())
                      .arg(need.height())
                      .arg(room.width())
                      .arg(room.height());
    }
    // A text wrapped at word breaks in `room`: every line within its width,
    // all lines within its height.
    void wrapped(const QWidget* control, const QString& text, const QFont& font, const QRect& room,
                 int flags = Qt::AlignCenter) {
        // Wrapping breaks only between words, so a single word wider than the room makes the
        // needed width exceed it, while too many lines show up in the height.
        const QRect need = QFontMetrics(font).boundingRect(room, flags | Qt::TextWordWrap, text);
        if (need.width() > room.width() || need.height() > room.height())
            add(control, text, need.size(), room.size());
    }
    // A text on one line in `width`.
    void line(const QWidget* control, const QString& text, const QFont& font, int width) {
        const QFontMetrics metrics(font);
        // A text exactly as wide as its room fits. Height is reported but not tested here.
        const int need = metrics.horizontalAdvance(text);
        if (need > width)
            add(control, text, QSize(need, metrics.height()), QSize(width, control->height()));
    }
    QStringList lines_;
};

void panel(Faults& faults, const Panel3D* p) {
    const QString caption = p->caption();
    if (caption.trimmed().isEmpty())
        return;
    // A caption that stays on one line is drawn centred across the room's
    // height: it needs the room's width, and its line within the panel.
    const QFontMetrics metrics(p->font());
    const int width = metrics.horizontalAdvance(caption);
    // Only a caption without a line break that fits the width takes this way, and its height is
    // held against the whole panel, not the caption room. A caption of 120 pixels in a room of 100
    // goes on to the wrapped check instead, where it may still pass on two lines.
    if (!caption.contains(QLatin1Char('\n')) && width <= p->captionRoom().width()) {
        if (metrics.height() > p->height())
            faults.add(p, caption, QSize(width, metrics.height()), p->size());
        return;
    }
    faults.wrapped(p, caption, p->font(), p->captionRoom());
}

void label(Faults& faults, const QLabel* l) {
    // A label with a buddy shows its "&" as the underline of the letter after.
    const QString text = l->buddy() ? shown(l->text()) : l->text();
    // A label that shows a picture has no text to cut.
    if (text.trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    // contentsRect() does not take off the label's own margin, so it is subtracted on each side
    // here.
    const QRect room =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // The same test QLabel uses for AutoText: markup has to be laid out as a document, since
    // measuring the raw string would count its tags as text.
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(l->font());
        document.setHtml(text);
        // A QTextDocument brings a margin of its own, which would be added to the needed size.
        document.setDocumentMargin(0);
        if (l->wordWrap())
            document.setTextWidth(room.width());
        const QSize need = document.size().toSize();
        // One pixel of width is allowed for rounding the document's fractional size. Height is
        // judged only for a wrapping label.
        if (need.width() > room.width() + 1 || (l->wordWrap() && need.height() > room.height()))
            faults.add(l, document.toPlainText(), need, room.size());
        return;
    }
    // A wrapping label is measured as one block with its own alignment flags; otherwise each line
    // has to fit the width by itself.
    if (l->wordWrap())
        faults.wrapped(l, text, l->font(), room, int(l->alignment()));
    else
        for (const QString& line : text.split(QLatin1Char('\n')))
            faults.line(l, line, l->font(), room.width());
}

void button(Faults& faults, const QAbstractButton* b) {
    const QString text = shown(b->text());
    if (text.trimmed().isEmpty())
        return;
    // The style works out the contents from this option, so it gets the button's raw text and
    // icon, while the text measured below is the one without its "&" marks.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    int textRoom = 0;
    // For check boxes and radio buttons the contents rectangle already leaves out the indicator. A
    // push button's contains the icon as well, so the icon's width and a gap of 4 come off:
    // contents of 100 pixels with a 16 pixel icon leave 80 for the text.
    if (qobject_cast<const QCheckBox*>(b))
        textRoom = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b).width();
    else if (qobject_cast<const QRadioButton*>(b))
        textRoom = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b).width();
    else if (qobject_cast<const QPushButton*>(b))
        textRoom = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width() -
                   (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    else
        return;  // tool buttons show pictures
    for (const QString& line : text.split(QLatin1Char('\n')))
        faults.line(b, line, b->font(), textRoom);
}

// The style's left layout margin stands in for the title's inset and is taken off on both sides: a
// box 200 wide with a margin of 9 leaves 182.
void groupBox(Faults& faults, const QGroupBox* g) {
    const QString title = shown(g->title());
    if (title.trimmed().isEmpty())
        return;
    const QFontMetrics metrics(g->font());
    // The title stands on the frame, a little in from its left edge.
    const int room =
        g->width() - 2 * g->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, g);
    faults.line(g, title, g->font(), room);
    (void)metrics;
}

// A tab is at fault when its text and padding exceed its width, or when it runs past the end of
// the bar. The room reported is the part of the tab within the bar: a tab 60 wide that starts at
// 180 in a bar of 200 has 20.
void tabBar(Faults& faults, const QTabBar* bar) {
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QString text = shown(bar->tabText(i));
        const int need = bar->fontMetrics().horizontalAdvance(text) + padding;
        if (need > tab.width() || tab.right() > bar->width())
            faults.add(bar, text, QSize(need, tab.height()),
                       QSize(std::min(tab.width(), bar->width() - tab.left()), tab.height()));
    }
}

// Measures all the entries, not just the current one, since any of them may be chosen later. The
// room is the edit field, which leaves out the arrow.
void comboBox(Faults& faults, const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    for (int i = 0; i < box->count(); ++i)
        faults.line(box, box->itemText(i), box->font(), room);
}

// Only horizontal headers have their texts measured, line by line, against the section's width
// less the style's margin on both sides. Hidden sections are skipped because they have no width to
// fit into.
void header(Faults& faults, const QHeaderView* h) {
    if (!h->isVisible() || !h->model())
        return;
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        const QString text =
            h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (h->orientation() == Qt::Horizontal)
            for (const QString& line : text.split(QLatin1Char('\n')))
                faults.line(h, line, h->font(), h->sectionSize(i) - margin);
    }
}

void list(Faults& faults, const QListWidget* l) {
    // The viewport's width already excludes a vertical scroll bar that is showing; spacing comes
    // off on both sides, and an icon takes its width and a gap of 4 from its own item alone.
    const int room = l->viewport()->width() - 2 * l->spacing() - 4;
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* item = l->item(i);
        const QFont font = item->font();
        faults.line(l, item->text(), font,
                    room - (item->icon().isNull() ? 0 : l->iconSize().width() + 4));
    }
}

// A cell's text on one line within its column, less the grid's line and the
// margin Qt's own item delegate keeps on either side; a longer one is elided
// ("1..."). A table that draws its cells itself (the times table) keeps room
// of its own and is left out.
void table(Faults& faults, const QTableWidget* t) {
    // Nor does a table scroll sideways while its window could be wider.
    const QWidget* window = t->window();
    // A scroll range above zero means the columns are wider than the viewport. It is a fault only
    // while the window is narrower than the screen's available width; a window that already fills
    // it may scroll.
    if (t->horizontalScrollBar()->maximum() > 0 &&
        window->frameGeometry().width() < window->screen()->availableGeometry().width())
        faults.add(t, QStringLiteral("(scrolls sideways)"),
                   QSize(t->horizontalHeader()->length(), t->height()), t->viewport()->size());
    // Compares the exact type, because a cast would also accept delegates derived from
    // QStyledItemDelegate, which may paint with other margins.
    if (typeid(*t->itemDelegate()) != typeid(QStyledItemDelegate))
        return;
    // With a focus margin of 2 and the grid shown this is 2 x (2 + 1) + 1 = 7 pixels.
    const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) +
                       (t->showGrid() ? 1 : 0);
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* item = t->item(r, c);
            // item() returns null for a cell that was never given an item.
            if (!item || item->text().isEmpty() || t->isColumnHidden(c))
                continue;
            // An item without a font of its own returns a default QFont, not the table's, so the
            // role is asked first.
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : t->font();
            faults.line(t, item->text(), font, t->columnWidth(c) - margin);
        }
}

// Whether `layout`, or a layout within it, places `control`.
bool holds(const QLayout* layout, const QWidget* control) {
    // Ends the recursion: an item that is a widget or a spacer has no layout, and neither may a
    // parent widget.
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control || holds(item->layout(), control))
            return true;
    }
    return false;
}

}  // namespace

// Runs two kinds of check on each visible descendant: its place in the layout, then its text.
// Overlaps are looked for between siblings that the parent's layout both places; ordering them by
// address reports each pair once, with the size of the shared area given as the room. An empty
// list means that nothing was found.
QStringList cutTexts(QWidget* window) {
    Faults faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so the window itself
        // may be hidden, while pages of a tab that are not in front are skipped.
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        // A layout gives a control less than its least (its minimum size, or
        // else its minimum size hint) only when the window is too small for
        // all it holds.
        if (w->parentWidget() && holds(w->parentWidget()->layout(), w)) {
            const QSize hint = w->minimumSizeHint();
            // Width and height are decided separately, and a minimum that was set wins over the
            // hint even when it is smaller. A widget with neither a minimum nor a hint has a hint
            // of -1, which no size falls below.
            const QSize least(w->minimumWidth() > 0 ? w->minimumWidth() : hint.width(),
                              w->minimumHeight() > 0 ? w->minimumHeight() : hint.height());
            if (w->width() < least.width() || w->height() < least.height())
                faults.add(w, QStringLiteral("(squeezed)"), least, w->size());
            // Nor does it lay one control over another.
            for (const QWidget* other :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (std::less<const QWidget*>()(other, w) && other->isVisibleTo(window) &&
                    holds(w->parentWidget()->layout(), other) &&
                    other->geometry().intersects(w->geometry()))
                    faults.add(w, QStringLiteral("(under %1)").arg(other->objectName()), w->size(),
                               (other->geometry() & w->geometry()).size());
        }
        // The first type that matches decides, so a class derived from another in this chain has
        // to be asked before it. A widget of none of these types gets only the layout checks
        // above. The headers of a table are descendants too and come round on their own, which is
        // why table() does not measure them.
        if (auto* p = qobject_cast<Panel3D*>(w))
            panel(faults, p);
        else if (auto* l = qobject_cast<QLabel*>(w))
            label(faults, l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(faults, b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            groupBox(faults, g);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            tabBar(faults, t);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            comboBox(faults, c);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            header(faults, h);
        else if (auto* lw = qobject_cast<QListWidget*>(w))
            list(faults, lw);
        else if (auto* tw = qobject_cast<QTableWidget*>(w))
            table(faults, tw);
    }
    return faults.lines_;
}

}  // namespace textfit
