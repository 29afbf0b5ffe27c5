#pragma once

#include <QString>

class Desktop;

// Asked before a save replaces a file: true when no file of that name exists or the user
// answers Yes to "File NAME already exists.", a lone CR, "Do you want to replace it?",
// in a Yes/No box with the exclamation icon and the save dialog's title.
bool mayReplaceFile(Desktop& desktop, const QString& name, const QString& title);
