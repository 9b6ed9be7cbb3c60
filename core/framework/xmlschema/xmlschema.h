// Checking an XML file against an XML schema before it is imported or
// uploaded.
//
// Schemas come only from the program's own schema folder; neither the file
// nor the schema may reach the network, and the file's external entities and
// DTDs are never read.
#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

// The program's schema folder: "ImportSchema" in its data folder.
QString DefaultSchemaFolder();

// Validates XMLFile against SchemaFile, a file of SchemaFolder (a name, or a
// path inside that folder), whose target namespace must be Namespace. Every
// failure is shown through the prompt service and gives false.
bool ValidateXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                     const QString& SchemaFolder = DefaultSchemaFolder());

// Checks Bytes, an XML document in memory, the same way without prompting:
// false with the first reason (and its line) in Reason when the schema cannot
// be loaded or the document does not match it.
bool ValidateXMLBytes(const QString& SchemaFile, const QByteArray& Bytes, const QString& Namespace,
                      QString* Reason = nullptr, const QString& SchemaFolder = DefaultSchemaFolder());

// As ValidateXMLFile, for a file that may be long: one whose middle is a
// run of many RepeatedElement siblings (a local name in Namespace, each
// beginning a line, as the program writes its files) is checked in pieces
// side by side when the schema lets that give the same verdict (the
// element the only content of its parent, repeated without bound, and no
// rule of the schema looking across such elements). A file not shown
// valid so is checked whole, which gives the verdict and the messages.
bool ValidateLargeXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                          QByteArrayView RepeatedElement, const QString& SchemaFolder = DefaultSchemaFolder());

// The pieces alone, without prompting: true only when every piece is
// valid, which shows the whole file valid; false when a piece is not, or
// when the file or schema cannot be cut so.
bool XMLFileShownValidInPieces(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                               QByteArrayView RepeatedElement, const QString& SchemaFolder = DefaultSchemaFolder());
// The same for a document in memory (safe to call beside other work: it
// shows nothing).
bool XMLBytesShownValidInPieces(const QString& SchemaFile, QByteArrayView Bytes, const QString& Namespace,
                                QByteArrayView RepeatedElement, const QString& SchemaFolder = DefaultSchemaFolder());
