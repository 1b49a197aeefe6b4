VAR total = 0
The sum is {add(2, 3)}.
Factorial: {factorial(5)}.
{greet("Ada")} and then more text.
~ total = add(total, 10)
Total {total}.
Text from a function: <>
~ describe(3)
Done describing.
Function with a newline in it: {lines()}
~ temp result = side_effect()
Result {result}, total {total}.
-> END
=== function add(a, b)
~ return a + b
=== function factorial(n)
{ n <= 1:
    ~ return 1
}
~ return n * factorial(n - 1)
=== function greet(who)
Hello, {who}<>
=== function describe(n)
{ n > 0:
    item {n}
    ~ describe(n - 1)
}
=== function lines()
first
second
=== function side_effect()
~ total = total + 1
~ return "ok"
