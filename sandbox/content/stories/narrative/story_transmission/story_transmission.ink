// Aldric's transmission: a short call that opens the leader's AR intro over the phone's camera.
Recruit, it's Aldric. I can't reach you on the map any more. #speaker:Aldric
Point your phone at the floor. I'm coming through.
[!ChangeScene:SceneAldricIntro]
-> END
