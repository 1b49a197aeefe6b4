LIST colours = red, (green), blue, yellow
LIST sizes = small = 1, medium = 5, large = 10
VAR mix = (red, blue)
VAR empty = ()
Start: {colours} / {mix} / {sizes} / [{empty}]
~ colours += blue
~ mix -= red
After: {colours} / {mix}
{colours has green} {colours hasnt red} {colours ? (green, blue)} {mix == (blue)} {colours ^ mix}
{LIST_COUNT(colours)} {LIST_MIN(colours)} {LIST_MAX(colours)} {LIST_ALL(mix)} {LIST_INVERT(colours)} {LIST_VALUE(large)}
{LIST_RANGE(LIST_ALL(colours), green, yellow)} {LIST_RANGE(LIST_ALL(sizes), 2, 10)}
~ temp next = red + 1
Next: {next} {next + 1} {yellow + 1} {colours(2)} {sizes(5)}
{colours > mix} {colours < mix} {mix >= blue} {mix <= yellow}
~ empty += medium
Empty now: {empty} {LIST_ALL(empty)}
~ SEED_RANDOM(7)
Random item: {LIST_RANDOM(LIST_ALL(colours))}
-> END
