// Normal forms typed as text: the terms each notation gives, and what each text that is
// no such form is called and where it is marked.
#include "entry/normal_form_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/answer_text.h"

namespace mincard {
namespace {

// The form as the program writes it, or "error N: message".
std::string Read(const std::string& text, NormalForm form, int vars) {
  // One string carries both outcomes, so the tables below check accepted and refused texts with
  // the same comparison.
  const NormalFormReading reading = ParseNormalFormText(text, form, vars);
  if (!reading.Form) {
    // The position counts from 0, and the Russian message goes in whole, so a change of its
    // wording fails the tests that expect it.
    return "error " + std::to_string(reading.Error.Position) + ": " + reading.Error.Message.Russian;
  }
  // These checks do not stop the helper: a mismatch is reported and the text is still returned for
  // the caller to compare. The count must be the one passed in, even when the text uses fewer
  // letters, as "B !A | C" does with 4 variables.
  EXPECT_EQ(reading.Form->VarCount, vars) << text;
  EXPECT_EQ(reading.Form->Form, form) << text;
  // AnswerText puts either ^ or a space before a letter. The expected strings therefore hold two
  // spaces after "v" when a plain letter follows: " v " and " C" make " v  C".
  return AnswerText(*reading.Form);
}

// Different notations of one form must give one and the same string. Terms are neither merged nor
// simplified: "A v A" keeps both of its terms.
TEST(NormalFormText, NotationsGiveTheTermsInTheirOrder) {
  const struct {
    const char* text;
    // The requested form decides how the same text is read: "((A))" is the term " A" as a DNF and
    // the clause "( A)" as a CNF.
    NormalForm form;
    int vars;
    const char* read;
  } cases[] = {
      {"^A&B v C", NormalForm::Dnf, 3, "^A& B v  C"},
      {"f = A'B + C", NormalForm::Dnf, 3, "^A& B v  C"},
      {"(¬A∧B) ∨ C", NormalForm::Dnf, 3, "^A& B v  C"},
      {"not a and b or c", NormalForm::Dnf, 3, "^A& B v  C"},
      {"B !A | C", NormalForm::Dnf, 4, "^A& B v  C"},  // letters as a set, A first
      {"ĀB̄ v !!C", NormalForm::Dnf, 3, "^A&^B v  C"},
      {"A v A", NormalForm::Dnf, 2, " A v  A"},
      {"(A v ^B)(C v D)", NormalForm::Cnf, 4, "( A v ^B)&( C v  D)"},
      {"A & (B + C')", NormalForm::Cnf, 3, "( A)&( B v ^C)"},
      {"A v B", NormalForm::Cnf, 2, "( A v  B)"},
      {"(A)(¬B)", NormalForm::Cnf, 2, "( A)&(^B)"},
      // parentheses that only group the letters of a term, or a term
      {"((A))", NormalForm::Dnf, 2, " A"},
      {"((A))", NormalForm::Cnf, 2, "( A)"},
      {"((^A&B)) v (C)", NormalForm::Dnf, 3, "^A& B v  C"},
      {"(A)&B v ((C)(^A))", NormalForm::Dnf, 3, " A& B v ^A& C"},
      {"(A B) C", NormalForm::Dnf, 3, " A& B& C"},
      {"((A v (^B)))(C)", NormalForm::Cnf, 3, "( A v ^B)&( C)"},
      {"(A v B) v C", NormalForm::Cnf, 3, "( A v  B v  C)"},
      {"!!(A)", NormalForm::Dnf, 2, " A"},
      {"1", NormalForm::Dnf, 3, "F = 1 (тождественная истина)"},
      {" 0 ", NormalForm::Cnf, 3, "F = 0 (тождественная ложь)"},
      {"F = 0 (тождественная ложь)", NormalForm::Dnf, 2, "F = 0 (тождественная ложь)"},
  };
  // The text is added to a failure because all rows share this one line. EXPECT_EQ lets the
  // remaining rows run after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(Read(c.text, c.form, c.vars), c.read) << c.text;
}

// The mark is not always the offending sign. An unclosed parenthesis is marked where it opens, a
// text that ends too early just past its last character ("A v" gives 3), and "A v B & C" as a CNF
// at 0, not at the & in position 6.
TEST(NormalFormText, TextsThatAreNoSuchFormAreRefusedWithWhy) {
  const struct {
    const char* text;
    NormalForm form;
    const char* read;
  } cases[] = {
      {"", NormalForm::Dnf, "error 0: пустой текст: введите ДНФ, например ^A&B v C"},
      {"A ^ B", NormalForm::Dnf, "error 2: исключающее или не входит в нормальную форму"},
      {"A ⊕ B", NormalForm::Dnf, "error 2: исключающее или не входит в нормальную форму"},
      {"A(B v C)", NormalForm::Dnf,
       "error 1: скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки"},
      {"(A v B)", NormalForm::Dnf,
       "error 3: внутри скобки ДНФ буквы соединяются знаком «и», а здесь «v»"},
      {"(A B) ^ C", NormalForm::Dnf, "error 6: исключающее или не входит в нормальную форму"},
      {"(A v B) & C", NormalForm::Dnf,
       "error 3: внутри скобки ДНФ буквы соединяются знаком «и», а здесь «v»"},
      {"((A v B))", NormalForm::Dnf,
       "error 1: скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки"},
      {"A v B & ((C) v A)", NormalForm::Dnf,
       "error 8: скобка внутри конъюнкции: это уже не ДНФ, раскройте скобки"},
      {"(A & B) v C", NormalForm::Cnf,
       "error 3: внутри скобки КНФ буквы соединяются знаком «или», а здесь «&»"},
      {"(A v (B & C))", NormalForm::Cnf, "error 5: скобка внутри дизъюнкции: это уже не КНФ"},
      {"(A v B) v C & D", NormalForm::Cnf,
       "error 0: «и» связывает сильнее «или»: заключите каждую дизъюнкцию КНФ в скобки"},
      {"(A B)' v C", NormalForm::Dnf,
       "error 5: отрицание в нормальной форме стоит только над буквой"},
      {"A & ((B, C))", NormalForm::Dnf,
       "error 7: запятая в формуле: запятые разделяют номера строк (1, 3, 5-7)"},
      {"A v ((B)", NormalForm::Dnf, "error 4: скобка «(» не закрыта"},
      {"!(A B)", NormalForm::Dnf, "error 1: отрицание в нормальной форме стоит только над буквой"},
      {"A v 1", NormalForm::Dnf,
       "error 4: константа внутри формы: форма из одной константы пишется 0 или 1"},
      {"A&A v B", NormalForm::Dnf, "error 2: буква A дважды в одной конъюнкции"},
      {"A&^A", NormalForm::Dnf, "error 3: в одной конъюнкции и A, и ¬A: она всегда равна 0"},
      {"(A v ^A)", NormalForm::Cnf, "error 6: в одной дизъюнкции и A, и ¬A: она всегда равна 1"},
      {"A v B & C", NormalForm::Cnf,
       "error 0: «и» связывает сильнее «или»: заключите каждую дизъюнкцию КНФ в скобки"},
      {"(A B)", NormalForm::Cnf,
       "error 3: внутри скобки КНФ буквы соединяются знаком «или», а здесь «B»"},
      {"(A v B", NormalForm::Cnf, "error 0: скобка «(» не закрыта"},
      {"A v E", NormalForm::Dnf, "error 4: переменная «E» недопустима: буквы от A до D"},
      {"A v", NormalForm::Dnf, "error 3: здесь нужна буква: текст кончился"},
      {"A v &B", NormalForm::Dnf, "error 4: здесь нужна буква: стоит «&»"},
  };
  // Every text is read with 4 variables, which makes E the first letter out of range and puts "от
  // A до D" in its message.
  for (const auto& c : cases) EXPECT_EQ(Read(c.text, c.form, 4), c.read) << c.text;
}

// The parentheses nest as deep as a formula's may, and no deeper.
TEST(NormalFormText, ParenthesesNestAsDeepAsInAFormula) {
  // A depth of 2 gives "((A))"; the opening parentheses take positions 0 to depth - 1.
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '(') + "A" + std::string(depth, ')');
  };
  EXPECT_EQ(Read(nested(kMaxParenthesisDepth), NormalForm::Dnf, 1), " A");
  // The first parenthesis too many is number 1001, at position 1000 counting from 0. The expected
  // text spells the limit out, so it must change together with kMaxParenthesisDepth.
  EXPECT_EQ(Read(nested(kMaxParenthesisDepth + 1), NormalForm::Cnf, 1),
            "error 1000: скобки вложены глубже 1000 уровней");
}

TEST(NormalFormText, BytesThatAreNotUtf8AreRefused) {
  // The byte 0xFF occurs nowhere in valid UTF-8. It follows the four bytes of "A v ", hence
  // position 4. Keep the escape last in its literal: a hex digit written right after it would
  // become part of the escape.
  EXPECT_EQ(Read("A v \xff", NormalForm::Dnf, 2),
            "error 4: текст не в кодировке UTF-8: здесь недопустимая последовательность байтов");
}

}  // namespace
}  // namespace mincard
