// Sentrix hands out the day's missions.
Today's tasks are on your board.
Report back when they are done. #speaker:Sentrix
-> END
