VAR health = 10
VAR ratio = 0.5
VAR label = "hero"
VAR flag = true
CONST MAXIMUM = 20
Start: {health} {ratio} {label} {flag} {MAXIMUM}
~ health += 5
~ health -= 2
~ health = health * 2
~ temp local = health / 3
~ ratio = ratio * 3
Now: {health} {local} {ratio}
~ heal(health)
Healed: {health}
{
- health > MAXIMUM:
    Over the maximum.
- health == MAXIMUM:
    At the maximum.
- else:
    Below the maximum.
}
{ flag:
    Flag is set.
- else:
    Flag is clear.
}
~ label = label + " of the day"
{label}
~ flag = not flag
{flag: yes|no} {MIN(health, 3)} {MAX(ratio, 4)} {FLOOR(ratio)} {CEILING(ratio)} {INT(ratio)} {FLOAT(2)} {POW(2, 10)}
-> END
=== function heal(ref amount)
~ amount = amount + 1
