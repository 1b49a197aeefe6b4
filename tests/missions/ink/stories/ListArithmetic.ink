LIST colours = red, (green), blue, yellow
LIST sizes = tiny = 1, small = 2, big = 4
LIST empties = nada
VAR mixed = (red, small)
VAR none = ()
Mixed: {mixed} {LIST_ALL(mixed)} {LIST_INVERT(mixed)} {LIST_COUNT(mixed)} {LIST_MIN(mixed)} {LIST_MAX(mixed)}
Arith: {colours + 1} {(red, blue) + 1} {(red, blue) - 1} {yellow + 1} [{yellow + 5}] {colours + yellow}
Int lists: {LIST_VALUE(mixed)} {LIST_VALUE(blue)} {LIST_VALUE(none)} {colours(4)} [{colours(9)}]
Cmp: {(red, blue) == (blue, red)} {(red) != (blue)} {(red, blue) > (red)} {(blue, yellow) > (red, green)} {(red) < (blue, yellow)} {(red, blue) >= (red, blue)} {(red, blue) <= (red)}
Has: {(red, blue) has red} {(red, blue) ? (red, blue)} {(red, blue) has (red, yellow)} {(red, blue) hasnt yellow} {(red, blue) !? (yellow)} {none ? none} {colours ? none}
Inter: {(red, blue, yellow) ^ (blue, yellow, green)} [{(red) ^ (blue)}] {(red, green) + (blue)} {(red, green) - (green, yellow)}
Range: {LIST_RANGE(LIST_ALL(colours), blue, 10)} {LIST_RANGE(LIST_ALL(sizes), small, big)} [{LIST_RANGE(none, 1, 3)}] {LIST_RANGE(LIST_ALL(colours), 0, 2)}
Invert: [{LIST_INVERT(none)}] {LIST_INVERT(LIST_ALL(colours))} [{LIST_ALL(none)}] {LIST_INVERT(yellow)}
Truth: {none: yes|no} {colours: yes|no} {not none}
~ none = (nada)
~ none += tiny
Cross: {none} {LIST_ALL(none)} {LIST_COUNT(LIST_ALL(none))} {none has nada}
~ colours = ()
~ colours += red
~ colours += (blue, yellow)
~ colours -= blue
After: {colours} {LIST_MIN(colours)} {LIST_MAX(colours)}
~ temp t = LIST_RANDOM(colours)
{t == red or t == yellow}
{ colours ? red:
  Switch on list
}
{ sizes:
- small: Small size
- else: Other size {sizes}
}
~ none = colours(7)
Out of range: [{none}] [{colours(-1)}]
~ none = colours(1) + colours(4)
{none} {LIST_VALUE(none)}
-> END
