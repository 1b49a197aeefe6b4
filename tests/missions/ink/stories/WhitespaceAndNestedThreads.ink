VAR on = true
VAR go = -> far
   Leading spaces   and    inner   runs   .   
Escapes: \# not a tag, a \| bar, {on: a \{brace\}|no}, unicode café ✓.
{on:
    * [{on: Yes|No} inside] Chose {on: yes|no}.
      -> g
    * {not on} Hidden
      -> g
}
- (g) Gathered {g}.
{glued()} <>
after a glued function.
Function ends in glue: {trail()}
then the next line.
-> loop
=== loop ===
- (top)
* (one) [One {&a|b}] One {top}
  -> top
* (two) {one} Two
  <- nested_thread
  -> top
+ {two} Three
  ->-> go
+ {top > 3} -> far
=== nested_thread ===
<- inner_thread
* Nested thread choice
  -> loop.top
=== inner_thread ===
Inner thread text.
* Inner thread choice
  -> far
- -> DONE
=== far ===
Far {loop.top} {loop.one} {TURNS_SINCE(-> loop.two)} {returns_list()}.
{ on:
  { loop.one > 0:
    Nested condition.
    - else:
    Not.
  }
}
-> END
=== function glued()
~ return "glue"
=== function trail()
Trailing <>
=== function returns_list()
LIST letters = (x), y, z
~ return letters + z
