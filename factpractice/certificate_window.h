// SPDX-License-Identifier: GPL-3.0-or-later
// The certificate a child earns when every fact of an operation within its
// range is known by heart: the child's name, the operation and the date;
// shown, printed through the print dialog, or saved as a PDF file.
#pragma once

#include "core/operation.h"
#include "core/window_set.h"
#include "records/fact_model.h"

#include <QDate>
#include <QWidget>

class AppContext;
class Panel3D;
class QTextBrowser;
class QTextDocument;

class CertificateWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FactCertificate;
    static constexpr int kWidth = 9000;
    static constexpr int kHeight = 6600;

    explicit CertificateWindow(AppContext& ctx);

    void showCertificate(const QString& student, Operation operation, facts::FactRange range,
                         const QDate& date);

private:
    QString html() const;
    QString documentName() const;
    void print();
    void saveAsPdf();

    AppContext& ctx_;
    QString student_;
    Operation operation_ = Operation::Addition;
    facts::FactRange range_ = facts::FactRange::ToTen;
    QDate date_;
    QTextBrowser* text_ = nullptr;
    Panel3D* print_ = nullptr;
    Panel3D* pdf_ = nullptr;
    Panel3D* close_ = nullptr;
};
