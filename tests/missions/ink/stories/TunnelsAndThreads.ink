-> start
=== start ===
Before the tunnel.
-> tunnel ->
After the tunnel.
-> tunnel -> tunnel_two ->
Never reached: the second tunnel returns elsewhere.
=== tunnel ===
Inside the tunnel, visit {tunnel}.
->->
=== tunnel_two ===
Second tunnel, leaving elsewhere.
->-> start_again
=== start_again ===
Started again, {start_again} times.
-> nested_tunnels ->
<- thread_one
<- thread_two
* Main choice
    Took the main choice.
    -> after
=== nested_tunnels ===
Outer tunnel.
-> inner_tunnel ->
Back in the outer tunnel.
->->
=== inner_tunnel ===
Inner tunnel.
->->
=== thread_one ===
* Thread one choice
    From thread one.
    -> after
=== thread_two ===
Thread two says hello.
* Thread two choice
    From thread two.
    -> after
=== after ===
After the choice.
-> END
