#pragma once
class QLineEdit;

// Upper-cases every typed letter the Turkish way (BüyükHarf).
void installBüyükHarf(QLineEdit *edit);
