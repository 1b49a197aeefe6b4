LIST fruit = apple, banana, cherry
LIST veg = (carrot), leek
VAR basket = (apple, carrot)
VAR nothing = ()
VAR counter = 0
~ temp t = 5
~ bump(t)
Temp by reference: {t}. Global by reference: <>
~ bump(counter)
{counter}.
Glue   <>
   and spaces   <>
, then a comma.
{ counter > 0:
    A block
    over two lines.
- else:
    Not shown.
}
Mixed lists: {basket} {LIST_ALL(basket)} {basket has carrot} {LIST_INVERT(basket)}
~ nothing = basket - basket
Emptied: [{nothing}] {LIST_ALL(nothing)} {nothing == ()} {nothing < basket} {basket > nothing} {nothing ? apple}
~ nothing += cherry
Refilled: {nothing} {LIST_RANGE(LIST_ALL(fruit), apple, banana)} {LIST_RANGE(basket, 1, 1)} {LIST_COUNT(fruit)}
Floats: {1.5 + 1.5} {100000000000000000000.0 * 10} {0.0000001} {10.0 / 3} {-0.5 * 2} {FLOOR(-1.5)} {CEILING(-1.5)} {INT(-1.5)}
Strings: {"with " + "{counter}"} {"" == ""} {"a" != "b"}
Function in choice text:
* [{describe("pick")} me] Picked {describe("it")}.
* {false} Hidden
- -> call_twice(-> counted) ->
Counted {counted} times.
Seq in function: {seq()} {seq()} {seq()} {seq()}
-> END
=== counted ===
Counted once.
->->
=== function bump(ref x)
~ x = x + 1
=== function describe(word)
~ return "<{word}>"
=== call_twice(-> target)
-> target ->
-> target ->
->->
=== function seq()
~ return "{&one|two|three}"
