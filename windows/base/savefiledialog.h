// The program's save dialog. The toolkit's dialog gives a typed name the
// chosen filter's extension only when the name holds no point, so
// "Brown v. Green" would be written without one, and a file the user meant
// to replace ("Brown v. Green.krxd") would be left as it was, unasked.
// This dialog adds the extension to any name that does not already end
// with it (in any case) before it asks about replacing a file, so the
// question names the file that will be written.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QFileDialog>

namespace kr {

// Name with Ext (".krxd") unless it already ends with it, in any case.
QString NameWithExtension(const QString& Name, const QString& Ext);

// The extension (without the dot) of a filter entry in the toolkit's form:
// that of its first pattern when it names one ("Case Files (*.krxd)" gives
// "krxd"), else none ("All Files (*.*)").
QString FilterExtension(const QString& Entry);

class TSaveFileDialog final : public QFileDialog
{
public:
    // A save dialog whose default extension follows the chosen filter
    // (until SetExtension fixes one).
    explicit TSaveFileDialog(QWidget* Parent = nullptr, const QString& Directory = QString(),
                             const QString& Filter = QString());

    // One extension whatever filter is chosen (without the dot; empty: the
    // chosen filter's again).
    void SetExtension(const QString& Ext);

    // The file the user chose, empty when cancelled.
    QString ChosenFile() const;

    void accept() override;

private:
    bool FFixed = false;
};

} // namespace kr
