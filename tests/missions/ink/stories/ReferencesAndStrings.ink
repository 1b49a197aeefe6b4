VAR g = 1
VAR bag = ()
LIST things = cup, plate, fork
CONST LIMIT = 3
CONST NAME = "Ada"
~ temp local = 10
~ twice(local)
~ twice(g)
~ addto(bag, cup)
~ addto(bag, fork)
Refs: {local} {g} {bag}
~ temp r = chain(local)
Chain: {r} {local}
~ swap(g, local)
Swapped: {g} {local}
Shadow: {shadow(5)} {local}
Nested: {wrap(wrap("x"))}
Cond: {is_big(local): big|small} {LIMIT} {NAME}
{ is_big(g) and not is_big(1):
  Both
}
Void: {void()}end
Strings: {"abc" == "abc"} {"abc" != "abd"} {"hello" ? "ell"} {"hello" !? "z"} {"a" + 1} {1 + "a"} {"x" == "y"}
Maths: {7 / 2} {-7 / 2} {7 % 3} {-7 % 3} {7.0 / 2} {2 * 1.5} {POW(2, 10)} {POW(2.0, 0.5)} {MIN(3, 2.5)} {MAX(-1, -2)} {FLOAT(3)} {INT(3.9)} {1 == 1.0} {true + 1} {true} {not 0}
Bools: {true and false} {true or false} {!true} {3 > 2 && 2 > 1} {3 > 2 || false}
~ g = 0.5
Float var {g} {g * 2} {g + 1}
~ g = "now a string"
{g}
Ordering strings is an error: {"abc" < "abd"}
-> END
=== function twice(ref x)
~ x = x * 2
=== function addto(ref l, item)
~ l += item
=== function chain(ref y)
~ twice(y)
~ return y + 1
=== function swap(ref a, ref b)
~ temp t = a
~ a = b
~ b = t
=== function shadow(local)
~ local = local + 100
~ return local
=== function wrap(s)
~ return "[" + s + "]"
=== function is_big(n)
~ return n > LIMIT
=== function void()
~ return
