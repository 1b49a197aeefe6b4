VAR name = "Robin"
Hello, {name}! #greeting
This line is joined <>
   to the next one.
Spaces    collapse   here.   #  spaced tag  #second
A line with a tag in the middle # mid tag
and text after it.
{name == "Robin": You are Robin.} {name != "Robin": Not shown.}
Glue at the start of a knot -> glued
=== glued ===
<> continues here.
Numbers: {3} {2.5} {1 + 2 * 3} {7 / 2} {-7 / 2} {7 % 3} {10.0 / 4} {0.1 + 0.2}
Booleans: {true} {not true} {3 > 2 && 2 > 3} {3 > 2 || 2 > 3}
Strings: {"a" + "b"} {"abc" ? "b"} {"abc" !? "z"} {"x" + 1}
# a tag on its own line
Last line.
-> END
