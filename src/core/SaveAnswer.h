#pragma once

// The answers to the save question.
enum class SaveAnswer { Tak, Nie, Anuluj };
