// The list window: a small modal window that shows a list of texts under a
// caption, or lets the user pick one (a double-click or OK picks the
// selected entry), with Cancel and a Help button that shows only when the
// caller names a help topic. The caller sets caption, size, topic and
// entries, shows it modally and reads ItemIndex.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QListWidget;

class TkrListForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TkrListForm(QWidget* Parent = nullptr);

    QListWidget* ListBox() const { return FListBox; }

    // --- Entries -----------------------------------------------------------
    void Add(const QString& Text);
    void AddStrings(const QStringList& Texts);
    void Clear();
    int Count() const;
    QStringList Items() const;
    // The selected entry (-1: none); setting selects that entry only when it
    // is an entry of the list.
    int ItemIndex() const;
    void SetItemIndex(int Value);

    // Shows Lines under Caption at Width by Height pixels, modally, and
    // frees the window when it closes.
    static void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                         const QString& HelpTopic, QWidget* Parent = nullptr);
    // Asks the user to pick one of Items under Caption, the first
    // preselected: the position picked, -1 when cancelled or empty.
    static int Choose(const QString& Caption, const QStringList& Items, const QString& HelpTopic,
                      QWidget* Parent = nullptr);

    // F1 is Help.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    // The caller's caption (unless it set none) and size survive the
    // stored settings of the common list window.
    void FormShow() override;

private:
    QListWidget* FListBox = nullptr;
};
