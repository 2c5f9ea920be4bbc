#pragma once
// The file list of the Open and Save dialogs with its sizes and dates in Spanish, whatever the
// user's locale: Qt's own list writes them in the system locale's language ("13 Dec", "691 bytes"
// under LANG=C). The user's own formats are kept where the user's locale is Spanish.

#include <QIdentityProxyModel>
#include <QLocale>

namespace cmmDialog {

class SpanishDetails : public QIdentityProxyModel {
public:
    explicit SpanishDetails(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The locale the sizes and dates are written in: the system's when it is Spanish, else Spain's.
    static QLocale spanishLocale(const QLocale& system);

private:
    QLocale locale_;
};

}  // namespace cmmDialog
