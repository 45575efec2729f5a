// The window where the user edits the five candidate lists of sound cues:
// picks a category, fills a free slot from a file dialog, frees a used slot
// (never the last one), or listens to a slot. Changes go straight into the
// program-wide lists and reach the disk at exit.
#pragma once

#include "core/window_set.h"

#include <QWidget>
#include <span>

class AppContext;
class Panel3D;
class QListWidget;
class QByteArray;

class Form7 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form7;

    explicit Form7(AppContext& ctx);

    Panel3D* SSPanel1;
    Panel3D* Panel3d3;
    Panel3D* Panel3d5;
    QListWidget* List1;
    Panel3D* Panel3d1;
    Panel3D* Panel3d4;
    QListWidget* List2;
    Panel3D* Command3;
    Panel3D* Command5;
    Panel3D* Command2;
    Panel3D* Command1;
    Panel3D* Command4;
    Panel3D* Panel3d2;

private:
    // The slots of the category chosen in List1.
    std::span<QByteArray> categorySlots();
    void showCategory();
    void addSound();
    void removeSound();
    void testSound();
    void backToPreferences();

    AppContext& ctx_;
};
