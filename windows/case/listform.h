// A list window: a modal, read-only list of text lines under a caption, with
// a help topic and a Close button (the errors and warnings of opening an
// older file, for one).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QPlainTextEdit;

class TkrListForm : public QDialog
{
public:
    explicit TkrListForm(QWidget* Parent = nullptr);

    // The lines, in order.
    void Add(const QString& Line);
    void AddStrings(const QStringList& Lines);
    QStringList Lines() const;

    const QString& HelpTopic() const { return FHelpTopic; }
    void SetHelpTopic(const QString& Topic) { FHelpTopic = Topic; }

    // Shows Lines under Caption at Width by Height pixels, modally, and
    // frees the window when it closes.
    static void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                         const QString& HelpTopic, QWidget* Parent = nullptr);

private:
    QPlainTextEdit* FList = nullptr;
    QString FHelpTopic;
};
