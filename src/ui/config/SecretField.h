#pragma once

class QLineEdit;

// Security codes are typed blind: the field echoes dots, and an eye at its right end shows the
// text while it is pressed on (a check action; off again hides it).
namespace SecretField {
void attach(QLineEdit *edit);
}
